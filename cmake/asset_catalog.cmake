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
