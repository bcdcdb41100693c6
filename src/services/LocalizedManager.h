// The string table "Localization": loaded at start-up and again on every locale change, with the
// lookup of an entry's text ("" for an entry it lacks).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/Utilities/MonoSingleton.h"
#include "sdk/localization/LocalizationSettings.h"

namespace Utility {

class LocalizedManager : public MonoSingleton<LocalizedManager> {
  ENGINE_COMPONENT(LocalizedManager)

 public:
  static inline const std::string stringTableGeneralName = "Localization";

  // Raised at the end of every load, whatever its outcome.
  engine::Event<> OnLoadStrings;

  // Loads the table and waits for it; each load runs to its end even when a newer one started.
  engine::Routine LoadStrings();
  // Starts LoadStrings on this component.
  void Init();

  std::string GetLocalizedString(const std::string& entryName) const;
  std::string GetLocalizedString(const sdk::localization::StringTable* table, const std::string& entryName) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription localeChanged_;
};

}  // namespace Utility
