// The abstract script interface. The script services that every compiled script
// calls unqualified are static functions of this class: each group of services is a
// struct of static functions in source/services/ that this class derives from.
#pragma once

#include "objects/Message.h"
#include "objects/ObjectRef.h"
#include "objects/ObjectScript.h"
#include "services/AnimationServices.h"
#include "services/EffectServices.h"
#include "services/MaterialServices.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"
#include "services/OverlayServices.h"
#include "services/ScreenServices.h"
#include "services/ScriptTypes.h"

class CVirtualScript : public CObjectScript,
                       public OptionServices,
                       public OverlayServices,
                       public MaterialServices,
                       public EffectServices,
                       public ObjectServices,
                       public ScreenServices,
                       public AnimationServices {
 public:
  ~CVirtualScript() override = default;
};
