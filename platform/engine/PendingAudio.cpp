// The stand-in for an audio backend still being opened.
#include "platform/engine/PendingAudio.h"

#include <utility>

namespace Platform {

PendingAudio::PendingAudio(Opening opening,
                           std::function<std::unique_ptr<IAudioBackend>()> fallback)
    : _opening(std::move(opening)), _fallback(std::move(fallback)) {}

// Abandons the opening only if no backend was taken; otherwise Real() has already cleared it.
PendingAudio::~PendingAudio() {
    if (!_backend && _opening.abandon) _opening.abandon();
}

IAudioBackend& PendingAudio::Real() const {
    if (!_backend) {
        if (_opening.take) _backend = _opening.take();
        if (!_backend && _fallback) _backend = _fallback();
        if (!_backend) _backend = std::make_unique<NullAudioBackend>();
        // Drops the callbacks and whatever they captured; from here on _backend is set, so take
        // cannot run twice.
        _opening = {};
        _fallback = nullptr;
    }
    return *_backend;
}

void PendingAudio::Update(float unscaledDt) {
    // An empty ready counts as ready. Time passed while waiting is discarded, not handed on later.
    if (!_backend && _opening.ready && !_opening.ready()) return;
    Real().Update(unscaledDt);
}

}  // namespace Platform
