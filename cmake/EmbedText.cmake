# Writes a source file that defines the text of IN as the byte array SYMBOL
# (zero-terminated): cmake -DIN=file -DOUT=source -DSYMBOL=name -P EmbedText.cmake
file(READ ${IN} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(name ${IN} NAME)
file(WRITE ${OUT} "// Generated from ${name}; do not edit.\nextern const char ${SYMBOL}[];\n"
  "const char ${SYMBOL}[] = {${bytes} 0};\n")
