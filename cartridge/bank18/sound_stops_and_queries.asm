; Stopping effects, pausing the music, and the status and id queries.

; BC = an effect's id: every effect track that plays it is freed; 0 frees all.
  org $43C7
driver_stop_effects:
  ld a, b
  or c
  jr z, free_effect_tracks
  ld a, c
  ld (w_sound_id_arg), a
  ld a, b
  ld (w_sound_id_arg + 1), a
  call walk_effect_group
.slot:
  current_track_to_hl
  bit TRACK_ACTIVE, (hl)
  jr z, .next
  ld e, l
  ld d, h
  inc hl
  inc hl
  inc hl
  inc hl
  inc hl
  ld a, (hl+)
  cp c
  jr nz, .next
  ld a, (hl)
  cp b
  jr nz, .next
  xor a
  ld (de), a
.next:
  call next_track
  jr nz, .slot
  jp sound_exit

  org $43FF
free_effect_tracks:
  ld hl, w_sound_tracks
  ld de, TRACK_RECORD_SIZE
  ld b, 4
.slot:
  ld (hl), 0
  add hl, de
  dec b
  jr nz, .slot
  jp sound_exit

  org $4414
driver_pause_music:
  call pause_music_group
  jp sound_exit
; The end of a fade.
  org $441A
end_fade:
  xor a
  ld (w_sound_fade), a
; The music stops sounding where it stands: bit 7 of each music track clear.
  org $441E
pause_music_group:
  ld a, $FF
  ld (w_sound_music_paused), a
  call walk_music_group
.slot:
  current_track_to_hl
  res TRACK_ACTIVE, (hl)
  call next_track
  jr nz, .slot
  ret

; D = the effect slots, E = the music slots active at the last frame update.
  org $4436
driver_status:
  ld a, (w_sound_status)
  and $0F
  ld d, a
  ld a, (w_sound_status)
  and $F0
  swap a
  ld e, a
  jp sound_exit

; A = 0: BC = the current song while a music track was active at the last
; frame update; A = 1-4: the id effect slot A - 1 plays now; else 0.
  org $4447
driver_query:
  and a
  jr nz, .effect
  ld a, (w_sound_status)
  and $F0
  jr z, .none
  ld a, (w_sound_music_id)
  ld c, a
  ld a, (w_sound_music_id + 1)
  ld b, a
  jp sound_exit
.effect:
  cp 5
  jr nc, .none
  add a, a
  ld e, a
  ld d, 0
  ld hl, effect_slot_records
  add hl, de
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  bit TRACK_ACTIVE, (hl)
  jr z, .none
  ld de, TRACK_SOUND_ID
  add hl, de
  ld a, (hl+)
  ld c, a
  ld b, (hl)
  jp sound_exit
.none:
  ld bc, 0
  jp sound_exit

; Indexed by the query's A; entry 0 is never read.
  org $4484
effect_slot_records:
  org $4486
  dw w_sound_tracks, w_sound_tracks + TRACK_RECORD_SIZE
  dw w_sound_tracks + 2 * TRACK_RECORD_SIZE, w_sound_tracks + 3 * TRACK_RECORD_SIZE
