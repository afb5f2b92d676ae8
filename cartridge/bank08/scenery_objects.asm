; The type-0 scenery objects, which only show a sprite: the tune object
; (template 3E:4291) cycles its frames and, while it is inside the display
; window, plays its own song in place of the level's; the still sprite object
; (3E:429B) shows its template frame. Both hold the pre-step, so that the
; player-contact pass leaves them alone, and mark themselves as never struck
; by thrown objects.

SCENERY_PRESTEP equ $81         ; a countdown of one update
OBJ_NOT_STRUCK_BIT equ 3
OBJ_IN_VIEW_BIT equ 1
TUNE_SONG equ $011F
TUNE_FIRST_PAIR equ 12          ; the pair index counted down in steps of 2
TUNE_FIRST_UPDATES equ 1

  org $7A7F
tune_object_start:
  ld a, SCENERY_PRESTEP
  ldh (h_obj_prestep), a
  set_object_handler tune_object
  ld a, TUNE_FIRST_PAIR
  ldh (h_obj_work), a
  ld a, TUNE_FIRST_UPDATES
  ldh (h_obj_timer), a
  ld hl, h_obj_flags
  set OBJ_NOT_STRUCK_BIT, (hl)
  ret

; The music switch acts only while no progress flag is set; it asks for the
; song once on entering the display window and gives the level its music
; back on an update outside it, whoever asked for the song.
tune_object:
  ld a, (w_progress_flags)
  and a
  jr nz, .animate
  ld hl, h_obj_flags
  bit OBJ_IN_VIEW_BIT, (hl)
  jr nz, .in_view
  ld a, (w_music_replaced)
  and a
  jr z, .animate
  call restore_level_music
  jr .animate
.in_view:
  ld a, (w_music_replaced)
  and a
  jr nz, .animate
  ld hl, w_music_request
  ld (hl), high(TUNE_SONG)
  inc l
  ld (hl), low(TUNE_SONG)
  ld a, 1
  ld (w_music_replaced), a
.animate:
  ld a, SCENERY_PRESTEP
  ldh (h_obj_prestep), a
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ldh a, (h_obj_work)
  dec a
  ld c, a
  dec a
  jr nz, .next_pair
  ld a, TUNE_FIRST_PAIR
.next_pair:
  ldh (h_obj_work), a
  ld hl, tune_animation
  ld b, 0
  load_animation_pair
  ret

; (frame, updates) pairs, read from the last to the first: frames 0, 1, 2,
; 3, 2, 1 for 6 updates each.
tune_animation:
  db 1, 6, 2, 6, 3, 6, 2, 6, 1, 6, 0, 6

still_sprite_object_start:
  set_object_handler still_sprite_object
  ld hl, h_obj_flags
  set OBJ_NOT_STRUCK_BIT, (hl)
still_sprite_object:
  ld a, SCENERY_PRESTEP
  ldh (h_obj_prestep), a
  ret
