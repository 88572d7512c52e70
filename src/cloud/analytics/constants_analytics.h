// The names of the events and of their parameters. docs/cloud.md says who sends what.
#pragma once

#include <string_view>

namespace OrvelCore::Analytics::ConstantsAnalytics {

using Name = std::string_view;

// --- Events of the app ---
inline constexpr Name app_install = "app_install";
inline constexpr Name cohort = "cohort";
inline constexpr Name start_version = "start_version";
inline constexpr Name is_installed_our_app = "is_installed_our_app";
inline constexpr Name launch_first_time = "launch_first_time";
inline constexpr Name start_session = "start_session";
inline constexpr Name current_version = "current_version";
inline constexpr Name app_pause = "app_pause";
inline constexpr Name app_resume = "app_resume";
inline constexpr Name quit_app = "quit_app";
inline constexpr Name exception = "exception";
inline constexpr Name ab_test_ = "ab_test_";  // before the test's name
inline constexpr Name user_id = "user_id";

// --- Of the shell ---
inline constexpr Name tap_on_settings_button = "tap_on_settings_button";
inline constexpr Name settings_open = "settings_open";
inline constexpr Name for_parents_write_letter = "for_parents_write_letter";
inline constexpr Name parent_gate_popup = "parent_gate_popup";
inline constexpr Name rate_popup_with_gate = "rate_popup_with_gate";
inline constexpr Name native_rate_show = "native_rate_show";
inline constexpr Name outdoor_tapongarage = "outdoor_tapongarage";
inline constexpr Name indoor_taponcar = "indoor_taponcar";

// --- Of the garage and the rides ---
inline constexpr Name tapon_home = "tapon_home";
inline constexpr Name tapon_spray_button = "tapon_spray_button";
inline constexpr Name garage_tapon_gobutton = "garage_tapon_gobutton";
inline constexpr Name paint_tool_click = "paint_tool_click";
inline constexpr Name garage_paint_paint = "garage_paint_paint";
inline constexpr Name garage_upgrade_pasted = "Garage_upgrade_pasted";  // the backend knows it with the capital
inline constexpr Name garage_upgrade_dropped = "garage_upgrade_dropped";
inline constexpr Name garage_sticker_pasted = "garage_sticker_pasted";
inline constexpr Name garage_sticker_dropped = "garage_sticker_dropped";
inline constexpr Name garage_wheel_pasted = "garage_wheel_pasted";
inline constexpr Name garage_wheel_dropped = "garage_wheel_dropped";
inline constexpr Name road_progress = "road_progress";
inline constexpr Name city_completefinal = "city_completefinal";

// --- Parameters ---
inline constexpr Name garage = "garage";
inline constexpr Name scene = "scene";
inline constexpr Name type = "type";
inline constexpr Name name = "name";
inline constexpr Name version = "version";
inline constexpr Name variant = "variant";
inline constexpr Name map = "map";
inline constexpr Name part = "part";

inline constexpr Name Clone = "(Clone)";  // left out of the names of objects

}  // namespace OrvelCore::Analytics::ConstantsAnalytics
