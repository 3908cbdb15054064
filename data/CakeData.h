// One cake of the catalogue: its id, its picture on the home screen, the template of the cake
// itself in the decoration scene, its cell width on the home screen and a layout flag.
#pragma once

#include <cstdint>

#include "data/Picture.h"
#include "data/TemplateRef.h"

namespace Game {

class CakeData {
public:
    CakeData() = default;
    CakeData(std::int32_t id, Picture homeIcon) : id(id), homeIcon(std::move(homeIcon)) {}

    std::int32_t ID() const { return id; }
    void SetID(std::int32_t value) { id = value; }
    const Picture& HomeIcon() const { return homeIcon; }
    void SetHomeIcon(Picture value) { homeIcon = std::move(value); }
    const TemplateRef& TemplateOnTop() const { return templateOnTop; }
    void SetTemplateOnTop(TemplateRef value) { templateOnTop = std::move(value); }
    // Width of the home screen cell in interface units; the height follows the picture.
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }
    // When false the cake sits 0.2 lower and the finish view is lifted by 0.4.
    bool ShowMREC() const { return showMREC; }
    void SetShowMREC(bool value) { showMREC = value; }

    std::int32_t id = 0;
    Picture homeIcon;
    TemplateRef templateOnTop;
    float width = 230;
    bool showMREC = false;
};

}  // namespace Game
