// The string table the prize-wheel popups read, and the entries they look up in it.
#pragma once

namespace Vellum {

struct TextSettingsConst {
  static constexpr const char* LocalizationTable = "Localization";
  // Format texts: {0} is the prize's amount.
  static constexpr const char* YouHaveWonCoins = "you_have_won_coins";
  static constexpr const char* DiscountOnTipsForMinutes = "discount_on_tips_for_minutes";
  static constexpr const char* SpinsLeft = "spins_left";
  static constexpr const char* NextDailyBonusIn = "next_daily_bonus_in";
};

}  // namespace Vellum
