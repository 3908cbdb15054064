// The remote values' table: one entry per key, tying its text to its storage and built-in value,
// so registration, copying and resetting all walk the same list in the same order.
#include "analytics/FirebaseRemoteData.h"

#include <limits>
#include <type_traits>
#include <utility>
#include <variant>

#include "analytics/AppSettings.h"
#include "analytics/HandleFireBase.h"

namespace Game {

namespace {
// Keeps the game's remote settings in static fields and reaches them by key name: the key list
// gives order and type, BuiltIn supplies starting values, and Current and Store find the field
// through one macro list. Values travel as a RemoteDefault variant, which ValueOf and StoreInto
// convert to and from each field's own type. The four ad-unit identifiers differ from the rest:
// EnsureAdUnitIds loads them on first use, from an installed source or else the settings file.
// That source sits in a function-local static, built on the first call, so it can be installed
// even during static initialisation.
std::function<AdUnitDefaults()>& AdUnitSource() {
    static std::function<AdUnitDefaults()> source;
    return source;
}
}  // namespace

// A new key needs an entry here, one in BuiltIn and one in the field macro. Without the macro
// entry Store returns false, which ends HandleFireBase's copy at that key. The type given here
// must also match the field's, or StoreInto refuses the value.
const std::vector<RemoteKey>& FirebaseRemoteData::Keys() {
    using H = HandleFireBase;
    using T = ERemoteValueType;
    static const std::vector<RemoteKey> keys = {
        {H::INTER_AD_CAPPING_TIME, T::Int},
        {H::OPEN_AD_CAPPING_TIME, T::Int},
        {H::OPEN_AD_ID, T::String},
        {H::NATIVE_AD_ID, T::String},
        {H::MREC_AD_ID, T::String},
        {H::OPEN_AD_ON_OFF, T::Bool},
        {H::BANNER_AD_ON_OFF, T::Bool},
        {H::NATIVE_AD_ON_OFF, T::Bool},
        {H::MREC_AD_ON_OFF, T::Bool},
        {H::INTER_AD_ON_OFF, T::Bool},
        {H::LEVEL_SHOW_RATE, T::Int},
        {H::SHOW_RATE_OFF_COUNTRY, T::Bool},
        {H::ON_OFF_INTERNET_CHECKING, T::Bool},
        {H::TIME_REFRESH_BANNER, T::Int},
        {H::TIME_AUTO_CLOSE_COLLAP_BANNER, T::Int},
        {H::COLLAP_AD_ID, T::String},
        {H::COLLAP_AD_ON_OFF, T::Bool},
        {H::NATIVE_AD_ON_OFF_PAID, T::Bool},
        {H::INTER_AD_CAPPING_TIME_PAID, T::Int},
    };
    return keys;
}

std::optional<Platform::RemoteDefault> FirebaseRemoteData::BuiltIn(const std::string& key) {
    using H = HandleFireBase;
    // These values repeat the field initialisers in the class, so both change together. The
    // explicit std::int64_t matters: StoreInto looks for exactly that alternative when the field
    // is an int.
    const std::pair<const char*, Platform::RemoteDefault> fixed[] = {
        {H::INTER_AD_CAPPING_TIME, std::int64_t{60}},
        {H::OPEN_AD_CAPPING_TIME, std::int64_t{35}},
        {H::OPEN_AD_ON_OFF, false},
        {H::BANNER_AD_ON_OFF, true},
        {H::NATIVE_AD_ON_OFF, true},
        {H::MREC_AD_ON_OFF, true},
        {H::INTER_AD_ON_OFF, true},
        {H::LEVEL_SHOW_RATE, std::int64_t{1}},
        {H::SHOW_RATE_OFF_COUNTRY, false},
        {H::ON_OFF_INTERNET_CHECKING, true},
        {H::TIME_REFRESH_BANNER, std::int64_t{30}},
        {H::TIME_AUTO_CLOSE_COLLAP_BANNER, std::int64_t{10}},
        {H::COLLAP_AD_ON_OFF, true},
        {H::NATIVE_AD_ON_OFF_PAID, false},
        {H::INTER_AD_CAPPING_TIME_PAID, std::int64_t{20}},
    };
    for (const auto& [name, value] : fixed)
        if (key == name) return value;
    if (key == H::OPEN_AD_ID || key == H::NATIVE_AD_ID || key == H::MREC_AD_ID ||
        key == H::COLLAP_AD_ID) {
        // Nothing is cached here: each identifier key asks the source afresh, so building the full
        // set of defaults calls it four times.
        AdUnitDefaults ids = CurrentAdUnitDefaults();
        if (key == H::OPEN_AD_ID) return ids.openAdId;
        if (key == H::NATIVE_AD_ID) return ids.nativeAdId;
        if (key == H::MREC_AD_ID) return ids.mrecAdId;
        return ids.collapAdId;
    }
    return std::nullopt;
}

namespace {
template <class F>
Platform::RemoteDefault ValueOf(const F& field) {
    if constexpr (std::is_same_v<F, int>)
        return std::int64_t{field};
    else
        return field;
}

// The field's type decides what is accepted, with no conversion between kinds: a bool offered to
// an int field is refused. On false the field keeps its old value.
template <class F>
bool StoreInto(F& field, const Platform::RemoteDefault& value) {
    if constexpr (std::is_same_v<F, int>) {
        auto* v = std::get_if<std::int64_t>(&value);
        // The range check comes before the narrowing cast: with a 32-bit int, 3000000000 is
        // refused rather than turned into a different number.
        if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
            return false;
        field = static_cast<int>(*v);
    } else {
        auto* v = std::get_if<F>(&value);
        if (!v) return false;
        field = *v;
    }
    return true;
}
}  // namespace

// Storage of a key; the identifiers are made current first so a stored identifier is not later
// overwritten by the lazily read built-in one.
#define CAKEDAY_REMOTE_FIELDS(X)                                    \
    X(INTER_AD_CAPPING_TIME, inter_ad_capping_time)                 \
    X(OPEN_AD_CAPPING_TIME, open_ad_capping_time)                   \
    X(OPEN_AD_ID, open_ad_id)                                       \
    X(NATIVE_AD_ID, native_ad_id)                                   \
    X(MREC_AD_ID, mrec_ad_id)                                       \
    X(OPEN_AD_ON_OFF, open_ad_on_off)                               \
    X(BANNER_AD_ON_OFF, banner_ad_on_off)                           \
    X(NATIVE_AD_ON_OFF, native_ad_on_off)                           \
    X(MREC_AD_ON_OFF, mrec_ad_on_off)                               \
    X(INTER_AD_ON_OFF, inter_ad_on_off)                             \
    X(LEVEL_SHOW_RATE, level_show_rate)                             \
    X(SHOW_RATE_OFF_COUNTRY, show_rate_off_country)                 \
    X(ON_OFF_INTERNET_CHECKING, on_off_internet_checking)           \
    X(TIME_REFRESH_BANNER, time_refresh_banner)                     \
    X(TIME_AUTO_CLOSE_COLLAP_BANNER, time_auto_close_collap_banner) \
    X(COLLAP_AD_ID, collap_ad_id)                                   \
    X(COLLAP_AD_ON_OFF, collap_ad_on_off)                           \
    X(NATIVE_AD_ON_OFF_PAID, native_ad_on_off_paid)                 \
    X(INTER_AD_CAPPING_TIME_PAID, inter_ad_capping_time_paid)

std::optional<Platform::RemoteDefault> FirebaseRemoteData::Current(const std::string& key) {
    EnsureAdUnitIds();
#define CAKEDAY_CURRENT(NAME, field) \
    if (key == HandleFireBase::NAME) return ValueOf(field);
    CAKEDAY_REMOTE_FIELDS(CAKEDAY_CURRENT)
#undef CAKEDAY_CURRENT
    return std::nullopt;
}

bool FirebaseRemoteData::Store(const std::string& key, const Platform::RemoteDefault& value) {
    EnsureAdUnitIds();
#define CAKEDAY_STORE(NAME, field) \
    if (key == HandleFireBase::NAME) return StoreInto(field, value);
    CAKEDAY_REMOTE_FIELDS(CAKEDAY_STORE)
#undef CAKEDAY_STORE
    return false;
}

// The reference is to the static string itself, so a later setter, Store or reset changes what the
// caller sees through it.
const std::string& FirebaseRemoteData::OPEN_AD_ID() {
    EnsureAdUnitIds();
    return open_ad_id;
}
// Loading first turns the flag on; otherwise the next read would load the source's text over the
// one set here. The other identifier setters keep the same order.
void FirebaseRemoteData::SetOPEN_AD_ID(std::string v) {
    EnsureAdUnitIds();
    open_ad_id = std::move(v);
}
const std::string& FirebaseRemoteData::NATIVE_AD_ID() {
    EnsureAdUnitIds();
    return native_ad_id;
}
void FirebaseRemoteData::SetNATIVE_AD_ID(std::string v) {
    EnsureAdUnitIds();
    native_ad_id = std::move(v);
}
const std::string& FirebaseRemoteData::MREC_AD_ID() {
    EnsureAdUnitIds();
    return mrec_ad_id;
}
void FirebaseRemoteData::SetMREC_AD_ID(std::string v) {
    EnsureAdUnitIds();
    mrec_ad_id = std::move(v);
}
const std::string& FirebaseRemoteData::COLLAP_AD_ID() {
    EnsureAdUnitIds();
    return collap_ad_id;
}
void FirebaseRemoteData::SetCOLLAP_AD_ID(std::string v) {
    EnsureAdUnitIds();
    collap_ad_id = std::move(v);
}

// Identifiers already loaded are not refreshed: BuiltIn uses the new source at once, but the
// getters only after a reset. An empty function brings back the settings file.
void FirebaseRemoteData::SetAdUnitDefaultsSource(std::function<AdUnitDefaults()> source) {
    AdUnitSource() = std::move(source);
}

AdUnitDefaults FirebaseRemoteData::CurrentAdUnitDefaults() {
    if (AdUnitSource()) return AdUnitSource()();
    // Filled by position, so the order must stay that of the AdUnitDefaults members.
    return {AppSettings::Text("ads", "openAdId"), AppSettings::Text("ads", "nativeAdId"),
            AppSettings::Text("ads", "mrecAdId"), AppSettings::Text("ads", "collapAdId")};
}

void FirebaseRemoteData::EnsureAdUnitIds() {
    if (adUnitIdsLoaded) return;
    // Set before the source runs, so a source that itself calls an identifier getter gets the
    // current text instead of recursing without end.
    adUnitIdsLoaded = true;
    AdUnitDefaults ids = CurrentAdUnitDefaults();
    open_ad_id = std::move(ids.openAdId);
    native_ad_id = std::move(ids.nativeAdId);
    mrec_ad_id = std::move(ids.mrecAdId);
    collap_ad_id = std::move(ids.collapAdId);
}

void FirebaseRemoteData::ResetToBuiltIns() {
    adUnitIdsLoaded = true;  // so Store does not read the identifiers' source now
    for (const RemoteKey& key : Keys()) {
        // Skipping text keys keeps BuiltIn from calling the identifiers' source; the other keys
        // are answered from its fixed table.
        if (key.type == ERemoteValueType::String) continue;
        if (auto value = BuiltIn(key.key)) Store(key.key, *value);
    }
    open_ad_id.clear();
    native_ad_id.clear();
    mrec_ad_id.clear();
    collap_ad_id.clear();
    adUnitIdsLoaded = false;  // the identifiers are read again on first use
}

}  // namespace Game
