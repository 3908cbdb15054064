// The names the game sends to the analytics service.
#pragma once

namespace Game {

// Each member is a static compile-time string, so callers write Consts::share without an instance,
// and a misspelt identifier fails to compile where a misspelt literal would pass. The strings, not
// the identifiers, are the data: an identifier can be renamed freely, while editing its text makes
// a different name.
struct Consts {
    static constexpr const char* start_level = "start_level";
    static constexpr const char* complete_level = "complete_level";
    static constexpr const char* start_tutorial = "start_tutorial";
    static constexpr const char* complete_tutorial = "complete_tutorial";
    static constexpr const char* select_cake = "select_cake";
    static constexpr const char* select_topping = "select_topping";
    static constexpr const char* select_candle = "select_candle";
    static constexpr const char* adjust_age = "adjust_age";
    static constexpr const char* input_color = "input_color";
    static constexpr const char* spawn_text = "spawn_text";
    static constexpr const char* spawn_image = "spawn_image";
    static constexpr const char* view_collection = "view_collection";
    static constexpr const char* share = "share";
    // The keyword delete cannot be an identifier, hence the trailing underscore; the string has
    // none.
    static constexpr const char* delete_ = "delete";
    static constexpr const char* download = "download";
    static constexpr const char* change_background = "change_background";
    static constexpr const char* age = "age";
    static constexpr const char* done = "done";
    static constexpr const char* light_on = "light_on";
    static constexpr const char* light_off = "light_off";
    // Identifier and text differ in case from here on, so neither can be generated from the other.
    static constexpr const char* AD_TYPE_BANNER = "ad_type_banner";
    static constexpr const char* AD_TYPE_INTERSTITIAL = "ad_type_interstitial";
    static constexpr const char* AD_TYPE_REWARD = "ad_type_reward";
    static constexpr const char* AD_TYPE_MREC = "ad_type_mrec";
    static constexpr const char* AD_TYPE_NATIVE = "ad_type_native";
};

}  // namespace Game
