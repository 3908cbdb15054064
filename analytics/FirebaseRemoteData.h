// The remote values every part of the game reads synchronously. Each starts at its built-in
// value and changes only when this launch's fetch has been activated and copied in; readers get
// whatever is there when they read, and nothing tells them of a change.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/RemoteConfig.h"

namespace Game {

// The ad-unit identifiers the ad manager was set up with: the built-in values of the identifier
// keys.
struct AdUnitDefaults {
    std::string openAdId;
    std::string nativeAdId;
    std::string mrecAdId;
    std::string collapAdId;
};

enum class ERemoteValueType : std::int32_t { Int = 0, Bool = 1, String = 2 };

struct RemoteKey {
    const char* key;
    ERemoteValueType type;
};

class FirebaseRemoteData {
public:
    static int INTER_AD_CAPPING_TIME() { return inter_ad_capping_time; }
    static void SetINTER_AD_CAPPING_TIME(int v) { inter_ad_capping_time = v; }
    static int OPEN_AD_CAPPING_TIME() { return open_ad_capping_time; }
    static void SetOPEN_AD_CAPPING_TIME(int v) { open_ad_capping_time = v; }
    static int INTER_AD_CAPPING_TIME_PAID() { return inter_ad_capping_time_paid; }
    static void SetINTER_AD_CAPPING_TIME_PAID(int v) { inter_ad_capping_time_paid = v; }
    static const std::string& OPEN_AD_ID();
    static void SetOPEN_AD_ID(std::string v);
    static const std::string& NATIVE_AD_ID();
    static void SetNATIVE_AD_ID(std::string v);
    static const std::string& MREC_AD_ID();
    static void SetMREC_AD_ID(std::string v);
    static bool OPEN_AD_ON_OFF() { return open_ad_on_off; }
    static void SetOPEN_AD_ON_OFF(bool v) { open_ad_on_off = v; }
    static bool BANNER_AD_ON_OFF() { return banner_ad_on_off; }
    static void SetBANNER_AD_ON_OFF(bool v) { banner_ad_on_off = v; }
    static bool NATIVE_AD_ON_OFF() { return native_ad_on_off; }
    static void SetNATIVE_AD_ON_OFF(bool v) { native_ad_on_off = v; }
    static bool MREC_AD_ON_OFF() { return mrec_ad_on_off; }
    static void SetMREC_AD_ON_OFF(bool v) { mrec_ad_on_off = v; }
    static bool INTER_AD_ON_OFF() { return inter_ad_on_off; }
    static void SetINTER_AD_ON_OFF(bool v) { inter_ad_on_off = v; }
    static int LEVEL_SHOW_RATE() { return level_show_rate; }
    static void SetLEVEL_SHOW_RATE(int v) { level_show_rate = v; }
    static bool SHOW_RATE_OFF_COUNTRY() { return show_rate_off_country; }
    static void SetSHOW_RATE_OFF_COUNTRY(bool v) { show_rate_off_country = v; }
    static bool ON_OFF_INTERNET_CHECKING() { return on_off_internet_checking; }
    static void SetON_OFF_INTERNET_CHECKING(bool v) { on_off_internet_checking = v; }
    static int TIME_REFRESH_BANNER() { return time_refresh_banner; }
    static void SetTIME_REFRESH_BANNER(int v) { time_refresh_banner = v; }
    static int TIME_AUTO_CLOSE_COLLAP_BANNER() { return time_auto_close_collap_banner; }
    static void SetTIME_AUTO_CLOSE_COLLAP_BANNER(int v) { time_auto_close_collap_banner = v; }
    static const std::string& COLLAP_AD_ID();
    static void SetCOLLAP_AD_ID(std::string v);
    static bool COLLAP_AD_ON_OFF() { return collap_ad_on_off; }
    static void SetCOLLAP_AD_ON_OFF(bool v) { collap_ad_on_off = v; }
    static bool NATIVE_AD_ON_OFF_PAID() { return native_ad_on_off_paid; }
    static void SetNATIVE_AD_ON_OFF_PAID(bool v) { native_ad_on_off_paid = v; }

    // Every key with its type, in the order the keys are registered and copied.
    static const std::vector<RemoteKey>& Keys();
    // A key's built-in value (identifiers from the ad-unit source, read now); nullopt for an
    // unknown key.
    static std::optional<Platform::RemoteDefault> BuiltIn(const std::string& key);
    // A key's value now; nullopt for an unknown key.
    static std::optional<Platform::RemoteDefault> Current(const std::string& key);
    // Stores a key's value; false (nothing stored) for an unknown key or a value of another type.
    static bool Store(const std::string& key, const Platform::RemoteDefault& value);

    // Where the built-in identifiers come from. The ad manager installs a reader of its own
    // fields; without one they are the "ads" identifiers of the settings file. Read the first
    // time an identifier is used and whenever the built-ins are asked for.
    static void SetAdUnitDefaultsSource(std::function<AdUnitDefaults()> source);
    static AdUnitDefaults CurrentAdUnitDefaults();

    // Every value back to its built-in one, the identifiers to be read again on first use (a new
    // launch, for tests).
    static void ResetToBuiltIns();

private:
    static void EnsureAdUnitIds();

    static inline int inter_ad_capping_time = 60;
    static inline int open_ad_capping_time = 35;
    static inline std::string open_ad_id;
    static inline std::string native_ad_id;
    static inline std::string mrec_ad_id;
    static inline bool open_ad_on_off = false;
    static inline bool banner_ad_on_off = true;
    static inline bool native_ad_on_off = true;
    static inline bool mrec_ad_on_off = true;
    static inline bool inter_ad_on_off = true;
    static inline int level_show_rate = 1;
    static inline bool show_rate_off_country = false;
    static inline bool on_off_internet_checking = true;
    static inline int time_refresh_banner = 30;
    static inline int time_auto_close_collap_banner = 10;
    static inline std::string collap_ad_id;
    static inline bool collap_ad_on_off = true;
    static inline bool native_ad_on_off_paid = false;
    static inline int inter_ad_capping_time_paid = 20;
    static inline bool adUnitIdsLoaded = false;
};

}  // namespace Game
