; PLACEHOLDER (removed at merge): the dropper's grab of a player below it,
; built with its carry on another branch. No test runs into it.
arena_dropper_grab equ $7159
