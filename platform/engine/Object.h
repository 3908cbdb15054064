// The base of everything the engine owns and hands out (scene objects and components): a name and
// a life token. The token expires when the object is destroyed, which is what lets Ref<T>, tweens
// and callbacks notice that their target is gone.
#pragma once

#include <memory>
#include <string>

namespace Platform {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Expires once this object has been destroyed (at the end of the frame that destroyed it).
    std::weak_ptr<const void> LifeToken() const { return _life; }

    // A process-unique id, never reused.
    unsigned long long InstanceId() const { return _instanceId; }

private:
    static unsigned long long NextInstanceId();
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
    unsigned long long _instanceId = NextInstanceId();
};

}  // namespace Platform
