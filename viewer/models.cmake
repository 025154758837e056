# targets: viewer_models (static library: graph_gml, ring_gml) and its tests
