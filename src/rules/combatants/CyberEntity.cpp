/*
 * Passes the damage pools and the counters of hits given through to the current entity, and
 * answers stat reads from a value set beforehand. Each getter and its setter choose their target
 * by the same null test, so a caller that reads, adds and writes back reaches one object as long
 * as the current entity does not change in between. SetCurrentEntity and SetScaledStat therefore
 * come before the attack is worked out. The pointer is borrowed: the entity behind it has to stay
 * alive while it is set here.
 */
#include "rules/combatants/CyberEntity.h"

namespace zv {

int64 CyberEntity::BerserkDamage() const {
  // The qualified Entity:: call skips virtual dispatch; a plain BerserkDamage() here would call
  // this override again without end.
  return currentEntity_ ? currentEntity_->BerserkDamage() : Entity::BerserkDamage();
}

void CyberEntity::SetBerserkDamage(int64 value) {
  currentEntity_ ? currentEntity_->SetBerserkDamage(value) : Entity::SetBerserkDamage(value);
}

int64 CyberEntity::InspireDamage() const {
  return currentEntity_ ? currentEntity_->InspireDamage() : Entity::InspireDamage();
}

void CyberEntity::SetInspireDamage(int64 value) {
  currentEntity_ ? currentEntity_->SetInspireDamage(value) : Entity::SetInspireDamage(value);
}

int64 CyberEntity::AugmentDamage() const {
  return currentEntity_ ? currentEntity_->AugmentDamage() : Entity::AugmentDamage();
}

void CyberEntity::SetAugmentDamage(int64 value) {
  currentEntity_ ? currentEntity_->SetAugmentDamage(value) : Entity::SetAugmentDamage(value);
}

int64 CyberEntity::DamageDealt() const {
  return currentEntity_ ? currentEntity_->DamageDealt() : Entity::DamageDealt();
}

void CyberEntity::AddDamageDealt(int64 value) {
  // Entity's version raises the fight total and DamageDealtThisTurn together, so both move on the
  // same object.
  currentEntity_ ? currentEntity_->AddDamageDealt(value) : Entity::AddDamageDealt(value);
}

int64 CyberEntity::DamageDealtAbsorbedByArmor() const {
  return currentEntity_ ? currentEntity_->DamageDealtAbsorbedByArmor() : Entity::DamageDealtAbsorbedByArmor();
}

void CyberEntity::SetDamageDealtAbsorbedByArmor(int64 value) {
  currentEntity_ ? currentEntity_->SetDamageDealtAbsorbedByArmor(value) : Entity::SetDamageDealtAbsorbedByArmor(value);
}

int CyberEntity::CriticalHitsGiven() const {
  return currentEntity_ ? currentEntity_->CriticalHitsGiven() : Entity::CriticalHitsGiven();
}

void CyberEntity::SetCriticalHitsGiven(int value) {
  currentEntity_ ? currentEntity_->SetCriticalHitsGiven(value) : Entity::SetCriticalHitsGiven(value);
}

int CyberEntity::HitsGiven() const { return currentEntity_ ? currentEntity_->HitsGiven() : Entity::HitsGiven(); }

void CyberEntity::SetHitsGiven(int value) {
  currentEntity_ ? currentEntity_->SetHitsGiven(value) : Entity::SetHitsGiven(value);
}

int CyberEntity::GlancesGiven() const {
  return currentEntity_ ? currentEntity_->GlancesGiven() : Entity::GlancesGiven();
}

void CyberEntity::SetGlancesGiven(int value) {
  currentEntity_ ? currentEntity_->SetGlancesGiven(value) : Entity::SetGlancesGiven(value);
}

int CyberEntity::MissesGiven() const { return currentEntity_ ? currentEntity_->MissesGiven() : Entity::MissesGiven(); }

void CyberEntity::SetMissesGiven(int value) {
  currentEntity_ ? currentEntity_->SetMissesGiven(value) : Entity::SetMissesGiven(value);
}

std::string CyberEntity::GetName() const {
  // The test is strict: exactly 200 still gives Cyber Bot, and so does having no current entity.
  const bool swarm = currentEntity_ && currentEntity_->GetAttributeValue(AttributeType::Cybermancy, false) > 200;
  return swarm ? "Cyber Swarm" : "Cyber Bot";
}

std::unique_ptr<Entity> CyberEntity::Clone() const {
  // CopyFields carries authored data, so the copy starts with a scaled stat of 0 and no current
  // entity.
  auto entity = std::make_unique<CyberEntity>();
  CopyFields(*entity);
  return entity;
}

int64 CyberEntity::GetAttributeValue(AttributeType type, bool) const {
  switch (type) {
    case AttributeType::Power:
    case AttributeType::Accuracy:
      return scaledStat_;
    case AttributeType::CriticalDamage:
      // At 100 a critical hit adds the value once more in ApplyCritOrPartialRatio: 50 becomes 100.
      return 100;
    case AttributeType::Health:
      return 1;
    default:
      return 0;
  }
}

}  // namespace zv
