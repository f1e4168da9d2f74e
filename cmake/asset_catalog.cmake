# The asset catalog and the input-axis catalog are generated at build time from their
# manifests under resources/catalog/ by a small host tool.
add_executable(catalog_generator tools/catalog_generator/catalog_generator.cpp)
target_compile_options(catalog_generator PRIVATE ${VANTARO_WARNINGS})

set(VANTARO_CATALOG_DIR "${CMAKE_BINARY_DIR}/generated")
set(VANTARO_CATALOG_MANIFESTS
  "${CMAKE_SOURCE_DIR}/resources/catalog/resources.tsv"
  "${CMAKE_SOURCE_DIR}/resources/catalog/input_axes.txt")
set(VANTARO_CATALOG_OUTPUTS
  "${VANTARO_CATALOG_DIR}/assets/ts_resources_catalog.h"
  "${VANTARO_CATALOG_DIR}/assets/ts_resources_catalog.cpp"
  "${VANTARO_CATALOG_DIR}/assets/ts_input.h"
  "${VANTARO_CATALOG_DIR}/assets/ts_input.cpp")
add_custom_command(
  OUTPUT ${VANTARO_CATALOG_OUTPUTS}
  COMMAND catalog_generator ${VANTARO_CATALOG_MANIFESTS} "${VANTARO_CATALOG_DIR}"
  DEPENDS catalog_generator ${VANTARO_CATALOG_MANIFESTS}
  COMMENT "Generating the asset catalog"
  VERBATIM)

# Adds the generated catalog to the library that holds src/assets/.
function(vantaro_add_asset_catalog target)
  target_sources(${target} PRIVATE
    "${VANTARO_CATALOG_DIR}/assets/ts_resources_catalog.cpp"
    "${VANTARO_CATALOG_DIR}/assets/ts_input.cpp")
  target_include_directories(${target} PUBLIC "${VANTARO_CATALOG_DIR}")
endfunction()

# A fixture manifest of names that collide with the language or with the generated code: its
# catalog is generated and compiled with every build, so a name the generator lets through
# unspelled breaks the build here rather than in a real manifest.
set(VANTARO_CATALOG_FIXTURE "${CMAKE_SOURCE_DIR}/tests/tools/catalog_fixture")
set(VANTARO_CATALOG_FIXTURE_DIR "${CMAKE_BINARY_DIR}/catalog_fixture")
add_custom_command(
  OUTPUT "${VANTARO_CATALOG_FIXTURE_DIR}/assets/ts_resources_catalog.cpp"
         "${VANTARO_CATALOG_FIXTURE_DIR}/assets/ts_input.cpp"
  COMMAND catalog_generator "${VANTARO_CATALOG_FIXTURE}/resources.tsv"
          "${VANTARO_CATALOG_FIXTURE}/input_axes.txt" "${VANTARO_CATALOG_FIXTURE_DIR}"
  DEPENDS catalog_generator "${VANTARO_CATALOG_FIXTURE}/resources.tsv"
          "${VANTARO_CATALOG_FIXTURE}/input_axes.txt"
  COMMENT "Generating the fixture catalog"
  VERBATIM)
add_library(catalog_fixture OBJECT
  "${VANTARO_CATALOG_FIXTURE_DIR}/assets/ts_resources_catalog.cpp"
  "${VANTARO_CATALOG_FIXTURE_DIR}/assets/ts_input.cpp")
target_include_directories(catalog_fixture BEFORE PRIVATE "${VANTARO_CATALOG_FIXTURE_DIR}")
target_include_directories(catalog_fixture PRIVATE "${CMAKE_SOURCE_DIR}/src")
target_link_libraries(catalog_fixture PRIVATE engine)
target_compile_options(catalog_fixture PRIVATE ${VANTARO_WARNINGS})

