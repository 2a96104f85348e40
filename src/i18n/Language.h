#pragma once

// The two languages of the window. Also the fourth position of the options
// line ('0' Russian, '1' English), so the values stay as they are.
namespace i18n {

enum Language { Russian = 0, English = 1 };

} // namespace i18n
