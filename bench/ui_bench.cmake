# Main window benchmarks: board painting and Auto complete with lights (Qt, offscreen).
find_package(benchmark REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
add_executable(bench_ui ${CMAKE_CURRENT_LIST_DIR}/ui_bench.cpp)
target_link_libraries(bench_ui PRIVATE zyui Qt6::Test benchmark::benchmark)

# The drawing mode's live verdict: stroke to verdict through the window's runner.
add_executable(bench_live_verdict ${CMAKE_CURRENT_LIST_DIR}/live_verdict_bench.cpp)
target_link_libraries(bench_live_verdict PRIVATE zyui benchmark::benchmark)
