#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Safe to run again: it installs only what is missing. Each package is named
# in one list only.
#
#   deps.sh           the build and what the program runs (scripts/run-app.sh)
#   deps.sh --tests   that, and what the tests run (scripts/run-tests.sh)
#   --list            prints the packages wanted (one a line) instead
set -euo pipefail

# Build packages.
BUILD_PKGS=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qtbase5-dev-tools qttools5-dev-tools qtmultimedia5-dev
  libgtest-dev libgmock-dev googletest
  libblkid-dev libudev-dev zlib1g-dev libminizip-dev libssl-dev libarchive-dev libfontconfig-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libpoppler-qt5-dev libvshadow-dev
  libswresample-dev
  libxcb1-dev
  librsvg2-bin
  libstb-dev
  libcurl4-openssl-dev libtinyxml-dev liblzma-dev
)
# What the program runs: picture and sound plugins, fonts of every language,
# xdg-open for folders and help pages, pkexec to ask for the right to read
# disks, and LibreOffice's headless writer, calc and impress, which make the
# previews of Word, Excel and PowerPoint documents.
APP_PKGS=(
  qt5-image-formats-plugins libqt5svg5 kimageformat-plugins
  libqt5multimedia5-plugins
  xdg-utils pkexec
  fonts-noto-cjk fonts-tlwg-loma-otf fonts-lohit-deva
  libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-impress-nogui
)
TEST_PKGS=(
  ntfs-3g fdisk dosfstools mtools exfatprogs exfat-fuse fusefat fuse3 dbus-daemon sleuthkit
  util-linux xxd file dmsetup python3 zip unzip p7zip-full openssl binutils ffmpeg e2fsprogs clang
  gimp openjdk-17-jdk-headless
  xz-utils bzip2 testdisk libqpdf-dev squashfs-tools
  libvshadow-utils
  xvfb xauth shared-mime-info adwaita-icon-theme fonts-wqy-microhei
  passwd procps x11-utils
  libraw-dev libjxl-dev libjxl-tools libarchive-tools libheif-examples
  g++-multilib qemu-user
  desktop-file-utils iproute2
  7zip
  stress-ng
  gddrescue
  forensics-samples-vfat forensics-samples-exfat forensics-samples-ntfs
)

tests=0
list=0
for arg in "$@"; do
  case "$arg" in
    --tests) tests=1 ;;
    --list) list=1 ;;
    *) echo "deps.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done
want=("${BUILD_PKGS[@]}" "${APP_PKGS[@]}")
if [ "$tests" = 1 ]; then want+=("${TEST_PKGS[@]}"); fi
if [ "$list" = 1 ]; then printf '%s\n' "${want[@]}"; exit 0; fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi

SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
