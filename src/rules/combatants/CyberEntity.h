#pragma once
// The single proxy that casts the fight-wide cyber attack for a combatant with Cybermancy. It has
// no place on either side and never takes damage; it attacks with the real attacker's best main
// stat, and the attacker's statistics and damage pools are the ones credited and spent.
#include "rules/combatants/Entity.h"

namespace zv {

// Without a current attacker the forwarded counters fall back to the proxy's own.
class CyberEntity final : public Entity {
 public:
  int64 ScaledStat() const { return scaledStat_; }
  void SetScaledStat(int64 value) { scaledStat_ = value; }
  Entity* CurrentEntity() const { return currentEntity_; }
  void SetCurrentEntity(Entity* entity) { currentEntity_ = entity; }
  // Forgets the stat and the attacker, as every new fight does.
  void Clear() {
    scaledStat_ = 0;
    currentEntity_ = nullptr;
  }

  int64 BerserkDamage() const override;
  void SetBerserkDamage(int64 value) override;
  int64 InspireDamage() const override;
  void SetInspireDamage(int64 value) override;
  int64 AugmentDamage() const override;
  void SetAugmentDamage(int64 value) override;
  int64 DamageDealt() const override;
  void AddDamageDealt(int64 value) override;
  int64 DamageDealtAbsorbedByArmor() const override;
  void SetDamageDealtAbsorbedByArmor(int64 value) override;
  int CriticalHitsGiven() const override;
  void SetCriticalHitsGiven(int value) override;
  int HitsGiven() const override;
  void SetHitsGiven(int value) override;
  int GlancesGiven() const override;
  void SetGlancesGiven(int value) override;
  int MissesGiven() const override;
  void SetMissesGiven(int value) override;
  // "Cyber Swarm" above 200 Cybermancy of the attacker, "Cyber Bot" otherwise.
  std::string GetName() const override;
  std::unique_ptr<Entity> Clone() const override;
  // ScaledStat for Power and Accuracy, 100 for CriticalDamage, 1 for Health, 0 for the rest.
  int64 GetAttributeValue(AttributeType type, bool ignoreDiminishingReturns) const override;
  bool IsCyberEntity() const override { return true; }

 private:
  int64 scaledStat_ = 0;
  Entity* currentEntity_ = nullptr;
};

}  // namespace zv
