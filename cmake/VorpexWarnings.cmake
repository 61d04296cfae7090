# Compiler settings shared by every target of the project.
set(VORPEX_WARNINGS
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
  -Wzero-as-null-pointer-constant -Werror=return-type -Wshadow=local -Wcast-qual
  -Wformat=2 -Wundef)

function(vorpex_target_settings target)
  target_compile_options(${target} PRIVATE ${VORPEX_WARNINGS})
  if(VORPEX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_USE_QSTRINGBUILDER QT_NO_KEYWORDS QT_NO_FOREACH)
endfunction()

if(VORPEX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# One static library per subsystem; its sources are every .cpp file of its folder.
function(vorpex_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h" "${folder}/*.qrc")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  vorpex_target_settings(${name})
endfunction()
