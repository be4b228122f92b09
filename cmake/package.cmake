# The Debian package that scripts/package makes with `cpack -G DEB`: what the install rules lay
# out (cmake/install.cmake, and whatever else installs into lib/korvalen), under /usr. lintian
# reports no error and no warning on it; of its notes only binary-has-unneeded-section
# (.comment, the compilers' names) remains, which Debian's own tools strip and strip(1) keeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvalen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Korvalen developers")
set(CPACK_PACKAGE_CONTACT "The Korvalen developers <korvalen@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front-end for command-line audio encoders")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvalen collects WAV files, lets the user pick one of six output formats
(MP3 with LAME, AAC with FAAC or the Nero AAC encoder, WavPack, TTA, or back
to WAV) and the encoder's options on one window, and writes one encoder
command line per file into a batch script that it runs in a terminal window.

It encodes nothing itself: it calls the encoders found on the PATH, such as
lame and wavpack, or placed in its Codec folders.")

# The install script makes the launcher and the desktop entry for the prefix it is given:
# installed into a staging folder through DESTDIR, the prefix stays /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://korvalen.example.org/)
# The libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The encoders Debian has, the terminal the batch runs in with its Latin and CJK fonts, and Qt's
# translations, in which the file dialog and the folder browser speak the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "lame, wavpack, xterm, fonts-dejavu-core, fonts-noto-cjk, qt6-translations-l10n")

include(CPack)
