/*
 * Hands out element views from pools keyed by template name and takes them back. Spawn creates a
 * pool the first time a template is needed and writes the key on the view, and Recycle uses that
 * key to find the pool again. A view whose pool is gone or has no template is destroyed instead of
 * parked.
 */
#include "match3/view/elements/ElementPools.h"

namespace Game {

int ElementPools::GetPoolMaxSize(ElementType type) {
    using enum ElementType;
    constexpr ElementType kNeverKept[] = {
        Normal,   Refrigerator, Flower,     Jigsaw,     Bush,       CandyBar,  Safe,        DynamiteBox, PotionBottle,
        BearBox,  SlotMachine,  CookieTube, GemBox,     LightBulb,  MagicHat,  Shelf,       Hydrangea,   Column,
        PowerBox, Target,       DogFoodBox, DogFoodRow, DogFoodCol, TeslaBall, TeslaMachine};
    if (std::ranges::count(kNeverKept, type) > 0) {
        return 0;
    }
    return type == Effect ? 20 : 100;
}

Ref<ElementNode> ElementPools::Spawn(ElementPtr element) {
    std::string templateKey = ElementRes::GetElementPrefabFile(*element);
    auto pool = _pools.find(templateKey);
    if (pool == _pools.end()) {
        pool =
            _pools.try_emplace(templateKey, templateKey, GetPoolMaxSize(element->Type), EnumName(element->Type), Node())
                .first;
    }
    Ref<GameObject> instance = pool->second.Pop();
    if (!instance) {
        instance = GameObject::Create("ElementNode");
    }
    const Ref<ElementNode> node = instance->GetOrAdd<ElementNode>();
    // The key is moved only here, after its last use as a pool key.
    node->TemplateKey = std::move(templateKey);
    node->Init(std::move(element));
    return node;
}

void ElementPools::Recycle(const Ref<ElementNode>& node) {
    if (!node || node->Data().Type == ElementType::None) {
        return;
    }
    const auto pool = _pools.find(node->TemplateKey);
    node->OnRecycle();
    if (pool != _pools.end() && pool->second.HasTemplate()) {
        pool->second.Recycle(node->Node());
    } else {
        node->SetActive(false);
        node->Node().Destroy();
    }
}

void ElementPools::DelayRecycle(const Ref<ElementNode>& node, float delay) {
    Tween::After(delay, Bind(this, [this, node, element = node->SharedData()] {
                     // A view may be showing another element by the time the delay ends; comparing
                     // the data captured at the start leaves such a view alone.
                     if (node && node->SharedData() == element) {
                         Recycle(node);
                     }
                 }));
}

void ElementPools::DestroyPools() {
    // The map is emptied before the first pool is destroyed, so a Recycle call during the loop
    // finds no pool and destroys its view.
    for (auto& [id, pool] : std::exchange(_pools, {})) {
        pool.Destroy();
    }
}

}  // namespace Game
