# One library per area folder under src/: every .cpp below src/<name>/ belongs to it.
# The areas are declared in the order of their layers: each lists the areas it
# builds on (which must be declared before it) and the outside libraries it
# uses; a window area (FENSTER) builds on no other window area.
#
# The build holds every area to its list, so that an include against the
# layers fails:
#  - an area sees the headers of itself and of the areas below it that it
#    builds on (directly or through them) only: its include folder holds links
#    to just those folders of src/, so any other include is not found;
#  - each area library is linked once more, whole, into a check module with
#    its listed libraries only and -Wl,--no-undefined, so that a use of
#    anything it does not list fails to link.
function(vorbix_bereich name)
  cmake_parse_arguments(B "FENSTER" "" "LIBS" ${ARGN})
  set(sichtbar ${name})
  foreach(lib ${B_LIBS})
    if(NOT lib MATCHES "^vorbix_(.+)$")
      continue()
    endif()
    set(unten ${CMAKE_MATCH_1})
    get_property(bekannt GLOBAL PROPERTY VORBIX_SICHTBAR_${unten} SET)
    if(NOT bekannt)
      message(FATAL_ERROR "Area ${name} builds on ${unten}, which is not declared before it.")
    endif()
    get_property(unten_fenster GLOBAL PROPERTY VORBIX_FENSTER_${unten})
    if(B_FENSTER AND unten_fenster)
      message(FATAL_ERROR "Window area ${name} builds on the window area ${unten}.")
    endif()
    get_property(dessen GLOBAL PROPERTY VORBIX_SICHTBAR_${unten})
    list(APPEND sichtbar ${dessen})
  endforeach()
  list(REMOVE_DUPLICATES sichtbar)
  set_property(GLOBAL PROPERTY VORBIX_SICHTBAR_${name} ${sichtbar})
  set_property(GLOBAL PROPERTY VORBIX_FENSTER_${name} ${B_FENSTER})

  set(kopfordner ${CMAKE_BINARY_DIR}/schichten/${name})
  file(REMOVE_RECURSE ${kopfordner})
  file(MAKE_DIRECTORY ${kopfordner})
  foreach(bereich ${sichtbar})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${bereich} ${kopfordner}/${bereich} SYMBOLIC)
  endforeach()

  file(GLOB_RECURSE quellen CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp ${PROJECT_SOURCE_DIR}/src/${name}/*.h)
  add_library(vorbix_${name} STATIC ${quellen})
  target_include_directories(vorbix_${name} PRIVATE ${kopfordner})
  target_link_libraries(vorbix_${name} PUBLIC ${B_LIBS})

  add_library(vorbix_${name}_pruefung MODULE ${PROJECT_SOURCE_DIR}/cmake/schichtpruefung.cpp)
  target_link_libraries(vorbix_${name}_pruefung PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,vorbix_${name}>")
  target_link_options(vorbix_${name}_pruefung PRIVATE -Wl,--no-undefined)
  set_target_properties(vorbix_${name}_pruefung PROPERTIES
    AUTOMOC OFF LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/schichtpruefung)
endfunction()

# One test program per folder under tests/<area>/<folder>/ (or tests/<area>/ itself
# when it holds .cpp files directly), linked with the area, the shared test support
# and the shared fixtures it uses (declared before with vorbix_testumgebung).
function(vorbix_tests bereich)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  set(wurzel ${PROJECT_SOURCE_DIR}/tests/${bereich})
  file(GLOB eintraege CONFIGURE_DEPENDS LIST_DIRECTORIES true ${wurzel}/*)
  set(ordner "")
  foreach(e ${eintraege})
    if(IS_DIRECTORY ${e})
      list(APPEND ordner ${e})
    endif()
  endforeach()
  file(GLOB direkt CONFIGURE_DEPENDS ${wurzel}/*.cpp)
  if(direkt)
    list(APPEND ordner ${wurzel})
  endif()
  foreach(o ${ordner})
    if(o STREQUAL wurzel)
      file(GLOB quellen CONFIGURE_DEPENDS ${o}/*.cpp ${o}/*.h)
      set(ziel test_${bereich})
    else()
      file(GLOB_RECURSE quellen CONFIGURE_DEPENDS ${o}/*.cpp ${o}/*.h)
      get_filename_component(kurz ${o} NAME)
      set(ziel test_${bereich}_${kurz})
    endif()
    # The files of a shared fixture are built once, in its library.
    get_property(belegt GLOBAL PROPERTY VORBIX_TESTUMGEBUNG_DATEIEN)
    if(belegt)
      list(REMOVE_ITEM quellen ${belegt})
    endif()
    if(NOT quellen)
      continue()
    endif()
    file(RELATIVE_PATH relativ ${PROJECT_SOURCE_DIR}/tests ${o})
    get_property(umgebungen GLOBAL PROPERTY VORBIX_TESTUMGEBUNG_${relativ})
    list(REMOVE_DUPLICATES umgebungen)
    add_executable(${ziel} ${quellen})
    target_link_libraries(${ziel} PRIVATE ${umgebungen} vorbix_${bereich} vorbix_testsupport ${T_LIBS})
    gtest_discover_tests(${ziel} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  endforeach()
endfunction()

# A test fixture that the tests of several folders share, built once as a
# library of its own. DATEIEN are its files below tests/: the folder they lie
# in leaves them out of its own program and links the library instead, as do
# the folders named after FUER (<area>/<folder> below tests/).
function(vorbix_testumgebung name)
  cmake_parse_arguments(U "" "" "DATEIEN;LIBS;FUER" ${ARGN})
  set(quellen "")
  foreach(d ${U_DATEIEN})
    set(datei ${PROJECT_SOURCE_DIR}/tests/${d})
    if(NOT EXISTS ${datei})
      message(FATAL_ERROR "Test fixture ${name}: ${d} does not exist.")
    endif()
    list(APPEND quellen ${datei})
    get_filename_component(ordner ${d} DIRECTORY)
    set_property(GLOBAL APPEND PROPERTY VORBIX_TESTUMGEBUNG_DATEIEN ${datei})
    set_property(GLOBAL APPEND PROPERTY VORBIX_TESTUMGEBUNG_${ordner} ${name})
  endforeach()
  foreach(o ${U_FUER})
    set_property(GLOBAL APPEND PROPERTY VORBIX_TESTUMGEBUNG_${o} ${name})
  endforeach()
  add_library(${name} STATIC ${quellen})
  target_link_libraries(${name} PUBLIC vorbix_testsupport ${U_LIBS})
endfunction()
