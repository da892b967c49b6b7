// Sanitizer build only: linked into every executable so that libraries loaded at run time
// (Ogre's plug-ins, the GL driver, OpenAL's back ends) stay mapped until the process
// ends. LeakSanitizer reports at exit; a library closed before then shows its frames as
// "<unknown module>", which no suppression can name. Keeping them loaded lets the
// suppression files name the library that leaked.
#include <dlfcn.h>

extern "C" int dlclose(void*) { return 0; }
