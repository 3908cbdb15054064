// A second way to place toppings: on every SelectTopping it makes a fresh copy of the topping
// template under its own node for each catalogue topping of that id. The decoration scene does
// not hold one, because the topping and candle panels place their items themselves and a
// ToppingManager would add a duplicate for every tap.
#pragma once

#include <memory>
#include <string>

#include "data/ToppingDataSO.h"
#include "framework/MessengerBehaviour.h"

namespace Game {

class ToppingManager : public MessengerBehaviour {
public:
    void AddListener() override;
    void RemoveListener() override;
    void OnSelectTopping(int id);

    std::shared_ptr<const ToppingDataSO> toppingDataSO;
    std::string toppingTemplate;  // template of a placed ToppingItem
    int startSortingOrder = 10;
};

}  // namespace Game
