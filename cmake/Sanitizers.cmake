# SPDX-License-Identifier: GPL-3.0-or-later
# -DFPLOT3D_SANITIZE=ON builds everything with AddressSanitizer (with LeakSanitizer)
# and UndefinedBehaviorSanitizer; any report aborts the process, so a test fails.
# float-cast-overflow is not part of g++'s "undefined" group; it catches a
# double too large for the integer it is turned into (pixel positions, counts).
option(FPLOT3D_SANITIZE "Build with ASan, LSan and UBSan" OFF)
if(FPLOT3D_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
endif()
