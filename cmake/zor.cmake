# The program's libraries are compiled in batches (CMake's unity build): each batch is one compilation that
# includes ZOR_UNITY_BATCH files of one library, so that the standard headers and the program's headers they
# share are read once per batch instead of once per file; the program is built so, and the tests test it as
# it is built. The files of a batch share one unnamed namespace: no two files of one library may define a
# helper of the same name (tools/test-unity-names.sh lists them). 1 compiles every file alone.
set(ZOR_UNITY_BATCH 16 CACHE STRING "Files of a library compiled together in one unit (1: each alone)")

# zor_unity(<target> <batch>)
# Compiles the files of <target> <batch> to a unit (a batch of 1 or less: each file alone).
function(zor_unity target batch)
  if(batch GREATER 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                                               UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
endfunction()

# zor_library_unity(<target>): a library's batches.
function(zor_library_unity target)
  zor_unity(${target} ${ZOR_UNITY_BATCH})
endfunction()

# zor_library(<target> <folder> [deps...])
# One library per source folder; every .cpp directly in the folder belongs to it.
# A folder without sources yet gives an interface library so that dependants still link.
function(zor_library target folder)
  file(GLOB _src CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  if(_src)
    add_library(${target} STATIC ${_src})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARGN})
    zor_library_unity(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# zor_test_options(<target>)
# What every test executable and the tests' precompiled headers compile with.
function(zor_test_options target)
  # GCC 12 misreads the length of a temporary std::string extended by a literal once libstdc++'s copy is
  # inlined (std::string(13, ' ') + "...", the form of the tests' expected lines) and reports an access
  # beyond the small-string buffer or an overlapping copy: false positives of that release, which its
  # middle end reports under whichever of these four names comes first. Only the tests are spared them;
  # the program's own code keeps every warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow
                                             -Wno-stringop-overread)
  endif()
  # A test file's fixture in its unnamed namespace is the base of the classes of its tests: GCC warns of that
  # for a type of an included file, and in a batch of the unity build every test file is included.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  # In an optimised build the tests' own files are compiled with -Og: the program's libraries keep the
  # build's -O2, so every result the tests check is the program's (no fast-math and no contraction in any
  # file, so an inline function the linker takes from a test's object computes the same), while the test
  # files, whose code only drives and compares, build in half the time and run about as fast.
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-Og>)
  # The tests' own files in the checked build carry no line tables: a tenth less time to build them, and a
  # sanitizer's stack trace still names every function (the program's code keeps its lines).
  if(ZOR_SANITIZE)
    target_compile_options(${target} PRIVATE -g0)
  endif()
endfunction()

# The tests' files are compiled in batches (CMake's unity build): each batch is one compilation that
# includes ZOR_TEST_UNITY_BATCH files of one executable, so that the headers they share are read, and the
# GoogleTest and support templates they use are instantiated, once per batch instead of once per file. The
# files of a batch share one unnamed namespace: no two of them may define a helper of the same name
# (tools/test-unity-names.sh lists them). 1 compiles every file alone. The program's libraries have batches of
# their own (ZOR_UNITY_BATCH): their code stays the same whatever the tests do.
set(ZOR_TEST_UNITY_BATCH 16 CACHE STRING "Test files compiled together in one unit (1: each alone)")

# zor_test_unity(<target>): a test executable's batches.
function(zor_test_unity target)
  zor_unity(${target} ${ZOR_TEST_UNITY_BATCH})
endfunction()

# zor_test_pch()
# GoogleTest's header and the standard headers most test files include, precompiled once for every test
# executable: zor_test_pch for those without Qt, zor_test_pch_qt with the Qt headers for those that link
# the Qt backends (position-independent, as Qt's code must be). A compilation uses a precompiled header
# only with the same options and every definition it was made with, so the two take the tests' options
# and define nothing beyond what Qt and GoogleTest define for every user. <cmath> is not among the headers:
# an inline function of a program header that calls a mathematical function must pick the same overload in
# a test as in the program, whatever the test file includes.
function(zor_test_pch)
  set(_src "${CMAKE_CURRENT_BINARY_DIR}/zor_test_pch.cpp")
  file(CONFIGURE OUTPUT "${_src}" CONTENT "// The precompiled headers of the tests are made from here.\n")
  set(_std <gtest/gtest.h> <algorithm> <array> <cstdint> <cstdio> <cstdlib> <filesystem> <fstream>
           <functional> <map> <memory> <optional> <set> <sstream> <string> <string_view> <utility> <vector>)
  add_library(zor_test_pch OBJECT "${_src}")
  target_link_libraries(zor_test_pch PRIVATE GTest::gtest)
  zor_test_options(zor_test_pch)
  target_precompile_headers(zor_test_pch PRIVATE ${_std})
  if(ZOR_WITH_QT)
    add_library(zor_test_pch_qt OBJECT "${_src}")
    target_link_libraries(zor_test_pch_qt PRIVATE GTest::gtest Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
    zor_test_options(zor_test_pch_qt)
    target_precompile_headers(zor_test_pch_qt PRIVATE ${_std} <QApplication> <QImage> <QPixmap> <QTimer>
                                                      <QWidget>)
  endif()
endfunction()

# zor_test_support()
# What the tests share, compiled once: every .cpp of tests/support but its own tests (*_test.cpp), as the
# static library zor_test_support that every test executable links. Its headers declare what it defines.
function(zor_test_support)
  file(GLOB _src CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/support/*.cpp")
  list(FILTER _src EXCLUDE REGEX "_test\\.cpp$")
  add_library(zor_test_support STATIC ${_src})
  target_include_directories(zor_test_support PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(zor_test_support PUBLIC ${ARGN} GTest::gtest)
  zor_test_options(zor_test_support)
  zor_test_unity(zor_test_support)
  target_precompile_headers(zor_test_support REUSE_FROM zor_test_pch)
  target_compile_definitions(zor_test_support PRIVATE
    ZOR_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    ZOR_SHIPPED_DATA="${PROJECT_SOURCE_DIR}/data"
    ZOR_EXAMPLES="${PROJECT_SOURCE_DIR}/examples"
    ZOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# zor_test_main()
# The main of the unit test executables and the resets it runs before each test (tests/support/vor_jedem_test,
# tests/support/run_reset.h), each an object library so that its registration is always linked:
# zor_test_main for every executable, zor_test_reset_forms for those that link the windows (zor_forms),
# zor_test_reset_request for those that link the calculation request (zor_request).
function(zor_test_main)
  set(_dir "${PROJECT_SOURCE_DIR}/tests/support/vor_jedem_test")
  foreach(_part main forms request)
    if(_part STREQUAL "main")
      set(_name zor_test_main)
      set(_src "${_dir}/test_main.cpp")
      set(_lib zor_test_support GTest::gtest)
    else()
      set(_name zor_test_reset_${_part})
      set(_src "${_dir}/${_part}.cpp")
      set(_lib zor_test_support zor_${_part})
    endif()
    add_library(${_name} OBJECT "${_src}")
    target_link_libraries(${_name} PRIVATE ${_lib})
    zor_test_options(${_name})
  endforeach()
endfunction()

# _zor_links(<out> <library> <targets...>): TRUE in <out> when one of <targets> is <library> or links it,
# directly or through another library.
function(_zor_links out library)
  set(_open ${ARGN})
  set(_seen)
  set(${out} FALSE PARENT_SCOPE)
  while(_open)
    list(POP_FRONT _open _t)
    if(_t STREQUAL library)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${_t} OR _t IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_t})
    get_target_property(_l ${_t} INTERFACE_LINK_LIBRARIES)
    if(_l)
      list(APPEND _open ${_l})
    endif()
  endwhile()
endfunction()

# zor_tests(<target> <folder> [FIRST] [deps...])
# One test executable per test folder; every .cpp directly in the folder belongs to it (in tests/support only
# its tests), linked with the support library. FIRST: its tests start before the others in a parallel run (an
# executable with tests of many seconds, which would otherwise hold one core alone at the end of the run).
function(zor_tests target folder)
  cmake_parse_arguments(PARSE_ARGV 2 _arg "FIRST" "" "")
  set(_deps ${_arg_UNPARSED_ARGUMENTS})
  file(GLOB _src CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  # tests/support holds the support library's sources beside its own tests
  if(folder STREQUAL "tests/support")
    list(FILTER _src INCLUDE REGEX "_test\\.cpp$")
  endif()
  if(NOT _src)
    return()
  endif()
  add_executable(${target} ${_src})
  zor_test_unity(${target})
  target_link_libraries(${target} PRIVATE ${_deps} zor_test_support GTest::gtest GTest::gmock zor_test_main)
  # before each test, besides the calculation's state, what the libraries it links keep
  foreach(_part forms request)
    _zor_links(_linked zor_${_part} ${_deps})
    if(_linked)
      target_link_libraries(${target} PRIVATE zor_test_reset_${_part})
    endif()
  endforeach()
  zor_test_options(${target})
  # GoogleTest's and the standard library's headers, the heaviest part of a test file to read: compiled once
  # for all executables.
  if("zor_qt" IN_LIST _deps)
    target_precompile_headers(${target} REUSE_FROM zor_test_pch_qt)
  else()
    target_precompile_headers(${target} REUSE_FROM zor_test_pch)
  endif()
  target_compile_definitions(${target} PRIVATE
    ZOR_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    ZOR_SHIPPED_DATA="${PROJECT_SOURCE_DIR}/data"
    ZOR_EXAMPLES="${PROJECT_SOURCE_DIR}/examples"
    ZOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # ctest starts the tests of the highest cost first, those without one in the order they are registered.
  set(_first)
  if(_arg_FIRST)
    set(_first COST 100)
  endif()
  # Every property takes a single value here: gtest_discover_tests passes its properties on as one list, in
  # which a value that is itself a list (two variables of ENVIRONMENT) would be split into names and values.
  gtest_discover_tests(${target}
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ENVIRONMENT_MODIFICATION "LC_ALL=set:C.UTF-8" TIMEOUT 600
               ${_first}
    DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endfunction()
