; PLACEHOLDER of the still sprite object of type 0 (template 3E:429B): the
; initialiser names the handler and marks the object as never struck, then
; goes on as the handler, which holds the pre-step so that the player-contact
; pass leaves the object alone. The scripted check of level 0
; (LevelProgramRunOnModel.* in tests/cartridge/program_run_test.cpp) and
; StillSpriteObjects.* rely on it.
OBJ_NOT_STRUCK_BIT equ 3
PRESTEP_HOLD equ $81            ; a countdown of one update

  org $7AF1
still_sprite_object_start:
  ld hl, h_obj_handler
  ld (hl), low(still_sprite_object)
  inc l
  ld (hl), high(still_sprite_object)
  ld hl, h_obj_flags
  set OBJ_NOT_STRUCK_BIT, (hl)
still_sprite_object:
  ld a, PRESTEP_HOLD
  ldh (h_obj_prestep), a
  ret
