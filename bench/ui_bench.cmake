# Main window benchmarks: board painting and Auto complete with lights (Qt, offscreen).
find_package(benchmark REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
add_executable(bench_ui ${CMAKE_CURRENT_LIST_DIR}/ui_bench.cpp)
target_link_libraries(bench_ui PRIVATE zyui Qt6::Test benchmark::benchmark)
