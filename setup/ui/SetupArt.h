// setup's pictures, drawn here and registered as the program's "PNG"
// resources: window backgrounds (129 success and first pages, 164 failure,
// 151 message box), button strips (130 close, 134 main, 135 folder, 147
// second choice), the path box (136), the logo (133), the slides (155-157),
// the slide dots (158 on, 159 off), the icons (161 failure, 165 question)
// and the check box strip (163).
#pragma once

namespace setup {
// Registers every picture once (needs a QGuiApplication for the slide texts).
void RegisterSetupArt();
} // namespace setup
