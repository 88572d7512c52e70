/*
 * Names the stored values behind the rate popups and the star, which RateUs, RateUsKivo and
 * RateStar read and write through one preferences file.
 */
#pragma once

#include "framework/prefs/stored.h"

namespace OrvelCore::UI::Rate::RatePrefs {

inline constexpr std::string_view kFile = "user-prefs-rates";

inline constexpr Prefs::Stored<int> GameEnterCount{kFile, "mini_game_enter_count"};
inline constexpr Prefs::Stored<int> ShowQueue{kFile, "show_queue"};  // popups that are due
inline constexpr Prefs::Stored<bool> IsStarDiscarded{kFile, "is_star_discarded"};
// Once true, the star no longer depends on GameEnterCount.
inline constexpr Prefs::Stored<bool> IsStarShown{kFile, "is_star_shown"};
// This flag and the two below are set when their popup is taken, which keeps it from coming twice.
inline constexpr Prefs::Stored<bool> IsRateShownFirstTime{kFile, "is_rate_shown_first_time"};
inline constexpr Prefs::Stored<bool> IsRateShownSecondTime{kFile, "is_rate_shown_second_time"};
inline constexpr Prefs::Stored<bool> IsRateShownThirdTime{kFile, "is_rate_shown_third_time"};

}  // namespace OrvelCore::UI::Rate::RatePrefs
