// The menus' entries of the string table, filled by the framework's "{N}" substitution.
#include "menus/UI/MenuTexts.h"

#include "framework/Utilities/Utilities.h"
#include "services/LocalizedManager.h"

namespace Vellum {

std::string MenuTexts::Get(const Entry& entry, const std::vector<std::string>& args) {
  std::string text;
  if (const Utility::LocalizedManager* strings = Utility::LocalizedManager::Instance())
    text = strings->GetLocalizedString(std::string(entry.name));
  if (text.empty()) text = entry.fallback;
  return Tamsk::Utilities::Format(text, args);
}

}  // namespace Vellum
