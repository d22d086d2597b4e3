#include "frontend/SocialManager.h"

#include "core/PersistentSingleton.h"

ENG_DEFINE_COMPONENT(SocialManager)

void SocialManager::describe(eng::ClassBuilder<SocialManager>&) {}

SocialManager* SocialManager::Instance() { return PersistentSingleton<SocialManager>::get(); }

void SocialManager::awake() { PersistentSingleton<SocialManager>::claim(*this); }
