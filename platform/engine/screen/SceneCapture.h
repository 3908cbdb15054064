// A scene's capture component: what the capture facility should render (one camera), at what
// pixel size, in which folder under the data folder and under which name. Take() asks for one
// picture; the file is written later and announced on Capture::ExportSuccess with the path that
// Take() returned. Names never collide: each carries the date and time, and a counter is added
// while a file of that name exists or was handed out earlier in this run.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {

class Camera;

class SceneCapture : public Component {
public:
    static constexpr const char* kDefaultFolder = "pictures";
    static constexpr const char* kDefaultPrefix = "cake";
    static constexpr const char* kFormat = "png";

    // Scene data.
    Ref<Camera> camera;
    int width = 1080, height = 1920;
    std::string folder = kDefaultFolder;  // relative to the data folder
    std::string fileNamePrefix = kDefaultPrefix;

    // Requests one picture of the camera's view. Returns the relative path the picture will be
    // written to, or "" when the capture could not start (logged): no camera, a folder or prefix
    // that would leave the data folder, or no capture backend.
    std::string Take();
    // The relative path the next Take() would use.
    std::string NextPath() const;

    // Forgets the names handed out in this run (tests).
    static void ResetNames();
};

}  // namespace Platform
