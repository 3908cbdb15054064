// The framework's sound player: a process-wide owner of a pool of AudioScript players, made on
// first use. Each play takes a player that is silent (a new one when all five made in advance are
// busy). The game's own sounds go through its scene audio instead; this serves framework pieces
// and tools that want a player of their own (looping, fading).
#pragma once

#include <memory>

#include "framework/AudioScript.h"
#include "framework/BasePool.h"
#include "framework/Singleton.h"

namespace PFramework {

// Players are free while silent, and are never deactivated by the pool.
class AudioScriptPool : public BasePool<AudioScript> {
public:
    AudioScriptPool(Platform::Node* root, int initAtStart) : BasePool({}, root) {
        Fill(initAtStart);
    }

protected:
    bool IsActive(AudioScript& item) override { return item.IsPlaying(); }
    void SetActive(AudioScript&, bool) override {}
};

class AudioManager : public HardSingleton<AudioManager> {
public:
    static constexpr const char* FullTypeName = "PFramework.AudioManager";
    static constexpr int PoolInitCount = 5;

    // Plays the config on a free player and returns the player.
    static AudioScript* Play(const AudioConfig& config, bool loop = false);
    static AudioScript* PlayFadeIn(const AudioConfig& config, float fadeInDuration,
                                   bool loop = false);

    AudioScriptPool* Pool() { return _pool.get(); }

protected:
    void Awake() override;

private:
    std::unique_ptr<AudioScriptPool> _pool;
};

}  // namespace PFramework
