# -DFPLOT3D_SANITIZE=ON builds everything with AddressSanitizer (with LeakSanitizer)
# and UndefinedBehaviorSanitizer; any report aborts the process, so a test fails.
option(FPLOT3D_SANITIZE "Build with ASan, LSan and UBSan" OFF)
if(FPLOT3D_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
