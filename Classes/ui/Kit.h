// What nearly every screen is built from, in one include. For source files; a header names just what it needs.
#pragma once

#include "core/config/ConfigLoader.h"
#include "core/media/SoundManager.h"
#include "core/text/StringUtil.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NinePatch.h"
#include "engine/render/Sprite.h"
#include "ui/Stacking.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/dialogs/MessageTipUtil.h"
#include "ui/dialogs/WaitingScreen.h"
#include "ui/effects/EffectUtil.h"
#include "ui/effects/Motion.h"
#include "ui/widgets/ButtonUtil.h"
#include "ui/widgets/LabelUtil.h"
