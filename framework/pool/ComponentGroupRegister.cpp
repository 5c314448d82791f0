/*
 * Joins its components to the shared group in Awake, not in the constructor.
 */
#include "framework/pool/ComponentGroupRegister.h"

#include "framework/pool/ComponentGroupEnabler.h"

namespace Korvi {

void ComponentGroupRegister::Awake() { _enabler->Register(_mbs); }

}  // namespace Korvi
