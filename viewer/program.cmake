# targets: vistaloom and its tests
