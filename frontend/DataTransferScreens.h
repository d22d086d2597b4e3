#pragma once
// The data-transfer screens shared by the title and the my page: which template each screen
// is, the common text lines their labels show, the error texts by code and the copy of the
// transfer identifier to the clipboard. The managers place the templates under their own
// middle holder and keep the handles; everything here works on an already placed screen.
#include "engine/scene/Handle.h"

namespace dataTransfer {

enum class Screen { Menu, Settings, Load };

const char* templatePath(Screen screen);
inline constexpr const char* kErrorPopup = "hikitugi/errorCommonPopup";

// Fills the screen's explanatory labels.
void fillLabels(const eng::ObjRef& root, Screen screen);

// Common text line shown for an error code; 0 for a code without one. The title knows one
// code more than the my page.
int errorLine(int code, bool titleCodes);
// The pop-up's message for the code; an unknown code leaves the template's text.
void showError(const eng::ObjRef& popup, int code, bool titleCodes);

// The identifier label's text onto the clipboard and the copy label confirming it (in dark
// blue when asked). A screen without the identifier label copies nothing.
void copyIdentifier(const eng::ObjRef& screen, bool darkBlue);

}  // namespace dataTransfer
