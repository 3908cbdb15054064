// The sound player's manager.
#include "framework/AudioManager.h"

#include "platform/engine/Engine.h"

namespace PFramework {

// Keeps a pool of sound players on an object that survives scene changes; Play takes a player from
// it and starts the config there.
void AudioManager::Awake() {
    HardSingleton<AudioManager>::Awake();
    Platform::Engine::Current().GetWorld().DontDestroyOnLoad(GetObject());
    // Until this has run, Play returns nullptr.
    _pool = std::make_unique<AudioScriptPool>(&GetNode(), PoolInitCount);
}

AudioScript* AudioManager::Play(const AudioConfig& config, bool loop) {
    AudioManager* manager = SafeInstance();
    if (!manager || !manager->_pool) return nullptr;
    AudioScript* player = manager->_pool->GetItem();
    if (player) player->Play(config, loop);
    return player;
}

AudioScript* AudioManager::PlayFadeIn(const AudioConfig& config, float fadeInDuration, bool loop) {
    AudioScript* player = Play(config, loop);
    // Must follow Play, which sets full volume and kills any fade.
    if (player) player->FadeIn(fadeInDuration);
    return player;
}

}  // namespace PFramework
