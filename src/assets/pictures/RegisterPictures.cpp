/*
 * Hands the picture and atlas component types to the component registration in a single call. The
 * types go in as template arguments, so a new component needs its header included above and its
 * name in one of the lists below.
 */
#include "assets/pictures/RegisterPictures.h"

#include "assets/atlases/components/AtlasTexts.h"
#include "assets/atlases/components/AtlasUV.h"
#include "assets/atlases/components/DynamicRoomRenderer.h"
#include "assets/atlases/components/DynamicWebpImage.h"
#include "assets/atlases/components/DynmaicWebpImageGroup.h"
#include "assets/atlases/components/ElementSprites.h"
#include "assets/atlases/components/ResWebpArray.h"
#include "assets/atlases/components/WebpAtlasImage.h"
#include "assets/atlases/components/WebpNumber3D.h"
#include "assets/pictures/components/SingleWebpImage.h"
#include "assets/pictures/components/WebpImage.h"
#include "assets/pictures/components/WebpRenderer.h"
#include "assets/pictures/components/WebpSurfaces.h"
#include "assets/pictures/components/ZDLocalizedWebp.h"

namespace Game {

void RegisterPictures() {
    RegisterComponents<SingleWebpImage, SingleWebpRenderer, WebpImage, WebpRenderer, ZDLocalizedWebp, ZDRawImageWebp>();
    // Derived components are listed in their own right beside their bases, as WebpAtlasRenderer is
    // beside WebpAtlasImage.
    RegisterComponents<DynamicWebpImage, DynamicWebpRenderer, DynmaicWebpImageGroup, DynamicRoomRenderer, ResWebpArray,
                       WebpAtlas, WebpAtlasImage, WebpAtlasRenderer, WebpNumber3D>();
    RegisterComponents<WebpMeshRenderer, WebpSkinRenderer, WebpSkinRendererByLanuage, WebpBgSprite, AtlasUV>();
    // ResWebpElements shows nothing itself; it is listed because a template fills its map of
    // pictures.
    RegisterComponents<ResWebpElements, WebpElementRenderer, ElementsRenderer, ZDWebpLabel, ZDLocalizedWebpRenderer,
                       WebpWord3D>();
}

}  // namespace Game
