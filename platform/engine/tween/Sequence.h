// A timeline of tweens, intervals and callbacks played as one tween. Nested tweens belong to the
// sequence: it starts them when its playhead first reaches them (so their start values are read
// then), drives their time, and kills them with itself; they cannot be controlled on their own.
#pragma once

#include <vector>

#include "platform/engine/tween/Tween.h"

namespace Platform {

class Sequence : public TweenApi<Sequence> {
public:
    // Adding is only possible before the sequence starts; a tween already nested, killed or
    // started elsewhere is refused with a log line. A nested tween's delay becomes a gap before it
    // and infinite loops become one loop.
    Sequence* Append(Tween* tween);
    Sequence* Prepend(Tween* tween);
    // Starts together with the tween, interval or callback added last.
    Sequence* Join(Tween* tween);
    Sequence* Insert(float atPosition, Tween* tween);
    Sequence* AppendInterval(float interval);
    Sequence* PrependInterval(float interval);
    Sequence* AppendCallback(TweenCallback callback);
    Sequence* PrependCallback(TweenCallback callback);
    Sequence* InsertCallback(float atPosition, TweenCallback callback);

protected:
    Sequence() : TweenApi<Sequence>(true) {}
    // Init for a sequence handed out by the pool.
    void Init(EEase defaultEase, float overshoot, float period, bool autoKill);
    bool Startup() override;
    void Apply(double prevFull, EMove move) override;
    void Release() override;
    void KillChildren(bool silently) override;

private:
    struct Item {
        double start = 0;
        double end = 0;
        Tween* tween = nullptr;  // null for a callback
        TweenCallback callback;
    };

    bool CanAdd(const Tween* tween) const;
    bool Locked() const;
    void Shift(double by);
    void Recompute();
    // Moves the children from one position inside a loop to another (forward: increasing time).
    // inclusive: items exactly at `from` are included (the first move of a loop); callbacks
    // fire only for Update moves.
    void ApplyRange(double from, double to, bool forward, bool inclusive, EMove move);
    double EasedTime(double loopPos) const;
    void MoveChild(Tween* child, double local, bool forward, EMove move);

    std::vector<Item> _items;
    double _lastInsert = 0;
    bool _appliedOnce = false;
    bool _zeroAtEnd = false;

    friend class TweenManager;
};

}  // namespace Platform
