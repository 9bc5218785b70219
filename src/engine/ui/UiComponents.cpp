/*
 * Registers the interface's component classes in four groups: canvases and events, graphics with
 * their effects and masks, controls, and layout.
 */
#include "engine/ui/UiComponents.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Engine {

// Shadow, GraphicRaycaster, RectMask2D and ToggleGroup have no include of their own above and are
// declared through the other headers, so an include can matter beyond the class it is named after.
// Selectable is not listed, as its pure OnClicked leaves nothing to create.
void RegisterUi() {
    RegisterComponents<Canvas, CanvasGroup, CanvasScaler, EventSystem, GraphicRaycaster>();
    RegisterComponents<Image, RawImage, Text, Shadow, Outline, Mask, RectMask2D>();
    RegisterComponents<Button, Toggle, ToggleGroup, InputField, ScrollRect, DropDown>();
    RegisterComponents<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter, LayoutElement>();
}

}  // namespace Engine
