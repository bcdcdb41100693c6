// String-table look-ups for the prize-wheel popups.
#include "menus/Spinner/SpinnerTexts.h"

#include "sdk/localization/LocalizationSettings.h"
#include "services/LocalizedManager.h"
#include "menus/Spinner/TextSettingsConst.h"

namespace Vellum {

// Looks the entry up through the LocalizedManager instance, in the table that TextSettingsConst
// names. Without a manager it returns an empty text before asking for the table.
std::string SpinnerTexts::Get(const char* entry) {
  const Utility::LocalizedManager* strings = Utility::LocalizedManager::Instance();
  if (!strings) return "";
  const auto table = sdk::localization::LocalizationSettings::GetTable(TextSettingsConst::LocalizationTable);
  return strings->GetLocalizedString(table.get(), entry);
}

}  // namespace Vellum
