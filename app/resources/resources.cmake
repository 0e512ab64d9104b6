# Veskar's resource kit. Pictures are drawn as SVG under images/ and rendered
# to PNG at build time (rsvg-convert, Debian package librsvg2-bin); style
# sheets under qss/, tables under config/ and texts under txt/ are taken as
# they are. Everything lands in one Qt resource at ":/<path below resources/>",
# with ".svg" turned into ".png": images/path_icon/office_20.svg is
# ":/images/path_icon/office_20.png". Adding a picture or a sheet means
# dropping the file in; nothing has to be listed. Code that reads the
# resource calls FmInitResources() first (the resource lives in a static library,
# veskar_resources). Translations are .ts sources under translations/, compiled
# by lrelease (Debian package qttools5-dev-tools) into ":/ml/translation_<locale>.qm";
# scripts/update-translations.sh gathers new texts from the code into them.
find_program(FM_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(FM_LRELEASE NAMES lrelease lrelease-qt5 HINTS /usr/lib/qt5/bin REQUIRED)

set(fm_res_src ${CMAKE_CURRENT_SOURCE_DIR}/resources)
set(fm_res_bin ${CMAKE_CURRENT_BINARY_DIR}/resources)
file(GLOB_RECURSE fm_res_svgs CONFIGURE_DEPENDS RELATIVE ${fm_res_src} ${fm_res_src}/images/*.svg)
file(GLOB_RECURSE fm_res_plain CONFIGURE_DEPENDS RELATIVE ${fm_res_src}
  ${fm_res_src}/qss/* ${fm_res_src}/config/* ${fm_res_src}/txt/* ${fm_res_src}/html/*)

set(fm_res_entries "")
set(fm_res_deps "")
foreach(svg ${fm_res_svgs})
  string(REGEX REPLACE "\\.svg$" ".png" png ${svg})
  get_filename_component(png_dir ${fm_res_bin}/${png} DIRECTORY)
  add_custom_command(OUTPUT ${fm_res_bin}/${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND ${FM_RSVG_CONVERT} --format png -o ${fm_res_bin}/${png} ${fm_res_src}/${svg}
    DEPENDS ${fm_res_src}/${svg}
    COMMENT "Rendering ${svg}" VERBATIM)
  string(APPEND fm_res_entries "    <file alias=\"${png}\">${fm_res_bin}/${png}</file>\n")
  list(APPEND fm_res_deps ${fm_res_bin}/${png})
endforeach()
file(GLOB fm_res_ts CONFIGURE_DEPENDS ${fm_res_src}/translations/translation_*.ts)
foreach(ts ${fm_res_ts})
  get_filename_component(stem ${ts} NAME_WE)
  add_custom_command(OUTPUT ${fm_res_bin}/ml/${stem}.qm
    COMMAND ${CMAKE_COMMAND} -E make_directory ${fm_res_bin}/ml
    COMMAND ${FM_LRELEASE} -silent ${ts} -qm ${fm_res_bin}/ml/${stem}.qm
    DEPENDS ${ts}
    COMMENT "Compiling ${stem}" VERBATIM)
  string(APPEND fm_res_entries "    <file alias=\"ml/${stem}.qm\">${fm_res_bin}/ml/${stem}.qm</file>\n")
  list(APPEND fm_res_deps ${fm_res_bin}/ml/${stem}.qm)
endforeach()
foreach(f ${fm_res_plain})
  string(APPEND fm_res_entries "    <file alias=\"${f}\">${fm_res_src}/${f}</file>\n")
  list(APPEND fm_res_deps ${fm_res_src}/${f})
endforeach()

file(CONFIGURE OUTPUT ${fm_res_bin}/veskar_resources.qrc
  CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${fm_res_entries}  </qresource>\n</RCC>\n")
add_custom_command(OUTPUT ${fm_res_bin}/qrc_veskar_resources.cpp
  COMMAND Qt5::rcc --name veskar_resources -o ${fm_res_bin}/qrc_veskar_resources.cpp
          ${fm_res_bin}/veskar_resources.qrc
  DEPENDS ${fm_res_deps} ${fm_res_bin}/veskar_resources.qrc
  COMMENT "Packing Veskar's resources" VERBATIM)

# The library at the bottom of the layers: anything above may link it.
add_library(veskar_resources STATIC ${fm_res_bin}/qrc_veskar_resources.cpp
  ${fm_res_src}/FmResources.cpp ${fm_res_src}/FmResources.h)
target_include_directories(veskar_resources PUBLIC ${fm_res_src})
target_link_libraries(veskar_resources PUBLIC Qt5::Core)
