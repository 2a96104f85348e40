// A loadable library without the sound module's entry.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int tolvik_something_else()
{
    return 1;
}
