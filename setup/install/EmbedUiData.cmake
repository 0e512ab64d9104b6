# Writes a source file that registers IN as the compiled-in resource XML 141.
file(READ ${IN} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUT} "// Generated from uidata.xml; do not edit.\n#include \"UiData.h\"\n"
  "namespace {\nconst unsigned char kUiData[] = {${bytes} 0};\n}\n"
  "const char *setup::ShippedUiData(size_t *size) { *size = sizeof kUiData - 1; return reinterpret_cast<const char *>(kUiData); }\n")
