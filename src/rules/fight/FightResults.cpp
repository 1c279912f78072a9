#include "rules/fight/FightResults.h"

namespace zv {

namespace {

constexpr float FightReplayDataEntry::*kPlaces[8] = {
    &FightReplayDataEntry::leftTopFrontLifeRatio,  &FightReplayDataEntry::leftBotFrontLifeRatio,
    &FightReplayDataEntry::leftTopBackLifeRatio,   &FightReplayDataEntry::leftBotBackLifeRatio,
    &FightReplayDataEntry::rightTopFrontLifeRatio, &FightReplayDataEntry::rightBotFrontLifeRatio,
    &FightReplayDataEntry::rightTopBackLifeRatio,  &FightReplayDataEntry::rightBotBackLifeRatio,
};

}  // namespace

float& FightReplayDataEntry::Ratio(int index) { return this->*kPlaces[index]; }
float FightReplayDataEntry::Ratio(int index) const { return this->*kPlaces[index]; }

}  // namespace zv
