// Resource scripts parsed one file at a time, each apart from the others.
//
// Ogre reads every material, particle, compositor, overlay and font script as it initialises
// the resource groups, and a file whose error raises (a particle affector, emitter or renderer
// type this Ogre lacks, for example) ends that whole initialisation. With the guard in front
// of its script loaders, such a file is named in one log line and dropped with what it had
// defined so far; the other files load as they would without it.
#pragma once

namespace scriptguard {

// Puts a guard in front of each script loader Ogre has registered (call it once the managers
// exist, before the resource groups are initialised; a second call does nothing).
void install();

// Hands the loaders back to Ogre and drops the guards (before the engine root goes).
void uninstall();

}  // namespace scriptguard
