# Shared by the benchmark image builders: make an empty NTFS volume of SIZE at
# IMAGE.tmp and mount it through ntfs-3g at $mnt; ntfs_image_finish unmounts it
# and moves it into place, so a half-built image never sits at IMAGE.
# usage (sourced): ntfs_image_start IMAGE SIZE ; ...fill $mnt... ; ntfs_image_finish IMAGE
ntfs_image_start() {
    work=$(mktemp -d)
    mnt=$work/mnt
    mkdir -p "$mnt"
    trap 'mountpoint -q "$mnt" && umount "$mnt" || true; rm -rf "$work"' EXIT
    rm -f "$1.tmp"
    truncate -s "$2" "$1.tmp"
    mkntfs -F -Q -q -s 512 -c 4096 -L Bench "$1.tmp" >/dev/null 2>&1
    ntfs-3g -o big_writes "$1.tmp" "$mnt"
}

ntfs_image_finish() {
    umount "$mnt"
    mv "$1.tmp" "$1"
}
