// The prize wheel's sectors file: a file is taken whole or refused with one line that names it,
// and what is taken is a wheel the game can pay out.
#include "FuzzSupport.h"
#include "menus/Spinner/SpinnerSectors.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto sectors = Vellum::SpinnerSectors::Parse(fuzz::AsText(data, size), "sectors.json");
  if (!sectors) {
    FUZZ_CHECK(sectors.Error().starts_with("sectors.json"), "a refusal names the file");
    FUZZ_CHECK(sectors.Error().find('\n') == std::string::npos, "a refusal is one line");
    return 0;
  }
  FUZZ_CHECK(sectors->size() <= static_cast<size_t>(Vellum::SpinnerSectors::MaxSectors), "no more sectors than the wheel");
  for (const Vellum::SpinnerSector& sector : *sectors) {
    const Vellum::SpinnerReward& reward = sector.reward;
    FUZZ_CHECK(reward.rewardType == Vellum::SpinnerRewardType::coins ||
                   reward.rewardType == Vellum::SpinnerRewardType::discountType,
               "a prize of a known kind");
    FUZZ_CHECK(reward.rewardCount >= 1 && reward.rewardCount <= Vellum::SpinnerSectors::MaxRewardCount,
               "an amount that doubles without overflow");
  }
  return 0;
}
