    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  1.1089455E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  7.3929700E+08  7.3929700E+07  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  1.4785940E+09  7.3929700E+07  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  2.2178910E+09  7.3929700E+07  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  2.9571880E+09  7.3929700E+07  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  3.6964850E+09  7.3929700E+07  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  4.4357820E+09  7.3929700E+07  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  5.1750790E+09  7.3929700E+07  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  5.9143760E+09  7.3929700E+07  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  6.6536730E+09  7.3929700E+07  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  7.3929700E+09  7.3929700E+07  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  8.1322670E+09  7.3929700E+07  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  8.8715640E+09  7.3929700E+07  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  9.6108610E+09  7.3929700E+07  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  1.0350158E+10  7.3929700E+07  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  1.1089455E+10  7.3929700E+07  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  1.1828752E+10  7.3929700E+07  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  1.2568049E+10  7.3929700E+07  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  1.3307346E+10  7.3929700E+07  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  1.4046643E+10  7.3929700E+07  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  1.4785940E+10  7.3929700E+07  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  1.5525237E+10  7.3929700E+07  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  1.6264534E+10  7.3929700E+07  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  1.7003831E+10  7.3929700E+07  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  1.7743128E+10  7.3929700E+07  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  1.8482425E+10  7.3929700E+07  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  1.9221722E+10  7.3929700E+07  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  1.9961019E+10  7.3929700E+07  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  2.0700316E+10  7.3929700E+07  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  2.1439613E+10  7.3929700E+07  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  2.2178910E+10  7.3929700E+07  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  2.2918207E+10  7.3929700E+07  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  2.3657504E+10  7.3929700E+07  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  2.4396801E+10  7.3929700E+07  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  2.5136098E+10  7.3929700E+07  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  2.5875395E+10  7.3929700E+07  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  2.6614692E+10  7.3929700E+07  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  2.7353989E+10  7.3929700E+07  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  2.8093286E+10  7.3929700E+07  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  2.8832583E+10  7.3929700E+07  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9571880E+10  7.3929700E+07  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  3.0311177E+10  7.3929700E+07  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  3.1050474E+10  7.3929700E+07  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  3.1789771E+10  7.3929700E+07  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  3.2529068E+10  7.3929700E+07  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  3.3268365E+10  7.3929700E+07  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  3.4007662E+10  7.3929700E+07  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  3.4746959E+10  7.3929700E+07  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  3.5486256E+10  7.3929700E+07  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  3.6225553E+10  7.3929700E+07  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  3.6964850E+10  7.3929700E+07  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  3.7704147E+10  7.3929700E+07  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  3.8443444E+10  7.3929700E+07  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  3.9182741E+10  7.3929700E+07  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  3.9922038E+10  7.3929700E+07  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  4.0661335E+10  7.3929700E+07  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  4.1400632E+10  7.3929700E+07  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  4.2139929E+10  7.3929700E+07  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  4.2879226E+10  7.3929700E+07  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  4.3618523E+10  7.3929700E+07  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  4.4357820E+10  7.3929700E+07  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  4.5097117E+10  7.3929700E+07  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  4.5836414E+10  7.3929700E+07  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  4.6575711E+10  7.3929700E+07  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  4.7315008E+10  7.3929700E+07  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  4.8054305E+10  7.3929700E+07  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  4.8793602E+10  7.3929700E+07  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  4.9532899E+10  7.3929700E+07  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  5.0272196E+10  7.3929700E+07  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  5.1011493E+10  7.3929700E+07  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  5.1750790E+10  7.3929700E+07  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  5.2490087E+10  7.3929700E+07  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  5.3229384E+10  7.3929700E+07  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  5.3968681E+10  7.3929700E+07  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  5.4707978E+10  7.3929700E+07  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  5.5447275E+10  7.3929700E+07  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  5.6186572E+10  7.3929700E+07  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  5.6925869E+10  7.3929700E+07  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  5.7665166E+10  7.3929700E+07  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  5.8404463E+10  7.3929700E+07  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  5.9143760E+10  7.3929700E+07  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  5.9883057E+10  7.3929700E+07  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  6.0622354E+10  7.3929700E+07  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  6.1361651E+10  7.3929700E+07  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  6.2100948E+10  7.3929700E+07  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  6.2840245E+10  7.3929700E+07  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  6.3579542E+10  7.3929700E+07  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  6.4318839E+10  7.3929700E+07  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  6.5058136E+10  7.3929700E+07  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  6.5797433E+10  7.3929700E+07  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  6.6536730E+10  7.3929700E+07  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  6.7276027E+10  7.3929700E+07  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  6.8015324E+10  7.3929700E+07  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  6.8754621E+10  7.3929700E+07  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  6.9493918E+10  7.3929700E+07  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  7.0233215E+10  7.3929700E+07  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  7.0972512E+10  7.3929700E+07  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  7.1711809E+10  7.3929700E+07  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  7.2451106E+10  7.3929700E+07  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  7.3190403E+10  7.3929700E+07  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  7.3929700E+10  7.3929700E+07  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  7.4668997E+10  7.3929700E+07  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  7.5408294E+10  7.3929700E+07  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  7.6147591E+10  7.3929700E+07  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  7.6886888E+10  7.3929700E+07  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  7.7626185E+10  7.3929700E+07  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  7.8365482E+10  7.3929700E+07  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  7.9104779E+10  7.3929700E+07  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  7.9844076E+10  7.3929700E+07  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  8.0583373E+10  7.3929700E+07  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  8.1322670E+10  7.3929700E+07  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  8.2061967E+10  7.3929700E+07  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  8.2801264E+10  7.3929700E+07  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  8.3540561E+10  7.3929700E+07  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  8.4279858E+10  7.3929700E+07  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  8.5019155E+10  7.3929700E+07  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  8.5758452E+10  7.3929700E+07  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  8.6497749E+10  7.3929700E+07  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  8.7237046E+10  7.3929700E+07  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  8.7976343E+10  7.3929700E+07  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  8.8715640E+10  7.3929700E+07  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  8.9454937E+10  7.3929700E+07  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  9.0194234E+10  7.3929700E+07  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  9.0933531E+10  7.3929700E+07  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  9.1672828E+10  7.3929700E+07  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  9.2412125E+10  7.3929700E+07  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  9.3151422E+10  7.3929700E+07  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  9.3890719E+10  7.3929700E+07  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  9.4630016E+10  7.3929700E+07  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  9.5369313E+10  7.3929700E+07  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  9.6108610E+10  7.3929700E+07  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  9.6847907E+10  7.3929700E+07  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  9.7587204E+10  7.3929700E+07  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  9.8326501E+10  7.3929700E+07  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  9.9065798E+10  7.3929700E+07  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  9.9805095E+10  7.3929700E+07  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  1.0054439E+11  7.3929700E+07  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  1.0128369E+11  7.3929700E+07  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  1.0202299E+11  7.3929700E+07  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  1.0276228E+11  7.3929700E+07  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  1.0350158E+11  7.3929700E+07  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  1.0424088E+11  7.3929700E+07  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  1.0498017E+11  7.3929700E+07  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  1.0571947E+11  7.3929700E+07  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  1.0645877E+11  7.3929700E+07  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  1.0719806E+11  7.3929700E+07  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  1.0793736E+11  7.3929700E+07  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  1.0867666E+11  7.3929700E+07  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  1.0941596E+11  7.3929700E+07  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  1.1015525E+11  7.3929700E+07  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  1.1089455E+11  7.3929700E+07  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    1                                                                           Line 6 : number of output p-y curves
  1.2000000E+02   17                                                            Line 7:  p-y curve depth in user-input p-y curve, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                    Line 8( 1): y, p, for user-input p-y curve
  1.0000000E-03  1.2000000E+00                    Line 8( 2): y, p, for user-input p-y curve
  1.5000000E-01  1.8000000E+02                    Line 8( 3): y, p, for user-input p-y curve
  3.0000000E-01  3.6000000E+02                    Line 8( 4): y, p, for user-input p-y curve
  4.5000000E-01  5.4000000E+02                    Line 8( 5): y, p, for user-input p-y curve
  6.0000000E-01  7.2000000E+02                    Line 8( 6): y, p, for user-input p-y curve
  7.5000000E-01  9.0000000E+02                    Line 8( 7): y, p, for user-input p-y curve
  9.0000000E-01  1.0800000E+03                    Line 8( 8): y, p, for user-input p-y curve
  1.0500000E+00  1.2600000E+03                    Line 8( 9): y, p, for user-input p-y curve
  1.2000000E+00  1.4400000E+03                    Line 8(10): y, p, for user-input p-y curve
  1.3500000E+00  1.6200000E+03                    Line 8(11): y, p, for user-input p-y curve
  1.5000000E+00  1.8000000E+03                    Line 8(12): y, p, for user-input p-y curve
  1.6500000E+00  1.9800000E+03                    Line 8(13): y, p, for user-input p-y curve
  1.8000000E+00  2.1600000E+03                    Line 8(14): y, p, for user-input p-y curve
  4.8000000E+00  5.7600000E+03                    Line 8(15): y, p, for user-input p-y curve
  9.0000000E+00  6.0000000E+03                    Line 8(16): y, p, for user-input p-y curve
  1.2000000E+01  6.0000000E+03                    Line 8(17): y, p, for user-input p-y curve
    2  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.3291898E-01  3.1666071E-07  1.0000000E+04 -1.5950278E+02  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  7.2000000E+00  1.2528722E-01  6.7865688E+04  8.8845492E+03 -1.5034467E+02  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.4400000E+01  1.1770305E-01  1.2793751E+05  7.8348312E+03 -1.4124366E+02  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  2.1600000E+01  1.1020859E-01  1.8068726E+05  6.8502529E+03 -1.3225031E+02  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.8800000E+01  1.0284083E-01  2.2658115E+05  5.9298794E+03 -1.2340900E+02  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.6000000E+01  9.5631954E-02  2.6607752E+05  5.0724769E+03 -1.1475834E+02  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  4.3200000E+01  8.8609649E-02  2.9962482E+05  4.2765532E+03 -1.0633158E+02  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  5.0400000E+01  8.1797443E-02  3.2765989E+05  3.5403946E+03 -9.8156932E+01  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  5.7600000E+01  7.5214995E-02  3.5060650E+05  2.8621008E+03 -9.0257994E+01  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  6.4800000E+01  6.8878394E-02  3.6887414E+05  2.2396174E+03 -8.2654073E+01  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  7.2000000E+01  6.2800450E-02  3.8285699E+05  1.6707648E+03 -7.5360540E+01  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  7.9200000E+01  5.6990968E-02  3.9293315E+05  1.1532659E+03 -6.8389162E+01  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  8.6400000E+01  5.1457013E-02  3.9946402E+05  6.8477057E+02 -6.1748416E+01  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  9.3600000E+01  4.6203166E-02  4.0279385E+05  2.6287860E+02 -5.5443799E+01  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  1.0080000E+02  4.1231760E-02  4.0324947E+05 -1.1484028E+02 -4.9478112E+01  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  1.0800000E+02  3.6543115E-02  4.0114015E+05 -4.5082773E+02 -4.3851738E+01  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  1.1520000E+02  3.2135752E-02  3.9675755E+05 -7.4752044E+02 -3.8562903E+01  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.2240000E+02  2.8006599E-02  3.9037585E+05 -1.0073354E+03 -3.3607918E+01  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.2960000E+02  2.4151179E-02  3.8225192E+05 -1.2326570E+03 -2.8981415E+01  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.3680000E+02  2.0563797E-02  3.7262559E+05 -1.4258257E+03 -2.4676557E+01  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.4400000E+02  1.7237703E-02  3.6172003E+05 -1.5891282E+03 -2.0685244E+01  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.5120000E+02  1.4165249E-02  3.4974215E+05 -1.7247889E+03 -1.6998299E+01  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.5840000E+02  1.1338037E-02  3.3688307E+05 -1.8349631E+03 -1.3605644E+01  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.6560000E+02  8.7470493E-03  3.2331868E+05 -1.9217307E+03 -1.0496459E+01  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.7280000E+02  6.3827749E-03  3.0921015E+05 -1.9870915E+03 -7.6593299E+00  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.8000000E+02  4.2353208E-03  2.9470456E+05 -2.0329617E+03 -5.0823849E+00  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.8720000E+02  2.2945154E-03  2.7993550E+05 -2.0611706E+03 -2.7534185E+00  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.9440000E+02  5.5000271E-04  2.6502370E+05 -2.0734589E+03 -6.6000325E-01  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  2.0160000E+02 -1.0086736E-03  2.5007769E+05 -2.0714775E+03  1.2104083E+00  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  2.0880000E+02 -2.3919938E-03  2.3519443E+05 -2.0567866E+03  2.8703925E+00  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  2.1600000E+02 -3.6103940E-03  2.2045996E+05 -2.0308563E+03  4.3324728E+00  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  2.2320000E+02 -4.6742063E-03  2.0595010E+05 -1.9950668E+03  5.6090475E+00  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  2.3040000E+02 -5.5936049E-03  1.9173100E+05 -1.9507098E+03  6.7123259E+00  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  2.3760000E+02 -6.3785605E-03  1.7785988E+05 -1.8989901E+03  7.6542726E+00  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.4480000E+02 -7.0387996E-03  1.6438555E+05 -1.8410271E+03  8.4465595E+00  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.5200000E+02 -7.5837704E-03  1.5134909E+05 -1.7778576E+03  9.1005245E+00  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.5920000E+02 -8.0226143E-03  1.3878440E+05 -1.7104380E+03  9.6271371E+00  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.6640000E+02 -8.3641416E-03  1.2671878E+05 -1.6396472E+03  1.0036970E+01  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.7360000E+02 -8.6168128E-03  1.1517348E+05 -1.5662895E+03  1.0340175E+01  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.8080000E+02 -8.7887236E-03  1.0416421E+05 -1.4910976E+03  1.0546468E+01  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.8800000E+02 -8.8875938E-03  9.3701671E+04 -1.4147359E+03  1.0665113E+01  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.9520000E+02 -8.9207597E-03  8.3792013E+04 -1.3378038E+03  1.0704912E+01  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  3.0240000E+02 -8.8951702E-03  7.4437296E+04 -1.2608390E+03  1.0674204E+01  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  3.0960000E+02 -8.8173847E-03  6.5635931E+04 -1.1843207E+03  1.0580862E+01  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  3.1680000E+02 -8.6935748E-03  5.7383078E+04 -1.1086734E+03  1.0432290E+01  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  3.2400000E+02 -8.5295275E-03  4.9671034E+04 -1.0342696E+03  1.0235433E+01  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  3.3120000E+02 -8.3306506E-03  4.2489595E+04 -9.6143363E+02  9.9967808E+00  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  3.3840000E+02 -8.1019797E-03  3.5826390E+04 -8.9044467E+02  9.7223757E+00  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  3.4560000E+02 -7.8481871E-03  2.9667192E+04 -8.2153995E+02  9.4178245E+00  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  3.5280000E+02 -7.5735917E-03  2.3996215E+04 -7.5491786E+02  9.0883100E+00  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.6000000E+02 -7.2821699E-03  1.8796375E+04 -6.9074097E+02  8.7386039E+00  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.6720000E+02 -6.9775680E-03  1.4049544E+04 -6.2913891E+02  8.3730816E+00  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.7440000E+02 -6.6631145E-03  9.7367746E+03 -5.7021116E+02  7.9957374E+00  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.8160000E+02 -6.3418335E-03  5.8385038E+03 -5.1402978E+02  7.6102002E+00  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.8880000E+02 -6.0164585E-03  2.3347458E+03 -4.6064196E+02  7.2197502E+00  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.9600000E+02 -5.6894463E-03 -7.9474042E+02 -4.1007245E+02  6.8273356E+00  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  4.0320000E+02 -5.3629914E-03 -3.5702975E+03 -3.6232592E+02  6.4355897E+00  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  4.1040000E+02 -5.0390401E-03 -6.0122337E+03 -3.1738915E+02  6.0468481E+00  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  4.1760000E+02 -4.7193045E-03 -8.1407012E+03 -2.7523310E+02  5.6631654E+00  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  4.2480000E+02 -4.4052773E-03 -9.9755903E+03 -2.3581490E+02  5.2863327E+00  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  4.3200000E+02 -4.0982450E-03 -1.1536436E+04 -1.9907969E+02  4.9178940E+00  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  4.3920000E+02 -3.7993022E-03 -1.2842338E+04 -1.6496228E+02  4.5591626E+00  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  4.4640000E+02 -3.5093644E-03 -1.3911893E+04 -1.3338884E+02  4.2112373E+00  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  4.5360000E+02 -3.2291818E-03 -1.4763137E+04 -1.0427832E+02  3.8750182E+00  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  4.6080000E+02 -2.9593512E-03 -1.5413501E+04 -7.7543862E+01  3.5512215E+00  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  4.6800000E+02 -2.7003287E-03 -1.5879769E+04 -5.3094044E+01  3.2403944E+00  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  4.7520000E+02 -2.4524411E-03 -1.6178055E+04 -3.0834079E+01  2.9429294E+00  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.8240000E+02 -2.2158977E-03 -1.6323779E+04 -1.0666855E+01  2.6590773E+00  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.8960000E+02 -1.9908007E-03 -1.6331658E+04  7.5060823E+00  2.3889608E+00  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.9680000E+02 -1.7771555E-03 -1.6215692E+04  2.3783653E+01  2.1325866E+00  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  5.0400000E+02 -1.5748809E-03 -1.5989173E+04  3.8264450E+01  1.8898571E+00  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  5.1120000E+02 -1.3838180E-03 -1.5664684E+04  5.1046030E+01  1.6605816E+00  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  5.1840000E+02 -1.2037393E-03 -1.5254110E+04  6.2224277E+01  1.4444871E+00  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  5.2560000E+02 -1.0343568E-03 -1.4768654E+04  7.1892852E+01  1.2412282E+00  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  5.3280000E+02 -8.7533024E-04 -1.4218853E+04  8.0142700E+01  1.0503963E+00  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  5.4000000E+02 -7.2627403E-04 -1.3614599E+04  8.7061630E+01  8.7152883E-01  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  5.4720000E+02 -5.8676446E-04 -1.2965166E+04  9.2733956E+01  7.0411736E-01  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  5.5440000E+02 -4.5634616E-04 -1.2279230E+04  9.7240194E+01  5.4761539E-01  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  5.6160000E+02 -3.3453814E-04 -1.1564907E+04  1.0065681E+02  4.0144577E-01  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  5.6880000E+02 -2.2083950E-04 -1.0829772E+04  1.0305605E+02  2.6500740E-01  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  5.7600000E+02 -1.1473478E-04 -1.0080900E+04  1.0450573E+02  1.3768173E-01  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  5.8320000E+02 -1.5698847E-05 -9.3248898E+03  1.0506920E+02  1.8838616E-02  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  5.9040000E+02  7.6798410E-05 -8.5679032E+03  1.0480525E+02 -9.2158092E-02  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  5.9760000E+02  1.6328779E-04 -7.8156942E+03  1.0376808E+02 -1.9594535E-01  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  6.0480000E+02  2.4429676E-04 -7.0736429E+03  1.0200731E+02 -2.9315612E-01  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  6.1200000E+02  3.2034565E-04 -6.3467889E+03  9.9568057E+01 -3.8441477E-01  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  6.1920000E+02  3.9194412E-04 -5.6398629E+03  9.6490965E+01 -4.7033294E-01  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  6.2640000E+02  4.5958788E-04 -4.9573190E+03  9.2812347E+01 -5.5150545E-01  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  6.3360000E+02  5.2375554E-04 -4.3033651E+03  8.8564304E+01 -6.2850664E-01  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  6.4080000E+02  5.8490564E-04 -3.6819930E+03  8.3774887E+01 -7.0188677E-01  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  6.4800000E+02  6.4347391E-04 -3.0970067E+03  7.8468288E+01 -7.7216870E-01  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  6.5520000E+02  6.9987054E-04 -2.5520497E+03  7.2665040E+01 -8.3984465E-01  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  6.6240000E+02  7.5447766E-04 -2.0506302E+03  6.6382255E+01 -9.0537319E-01  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  6.6960000E+02  8.0764686E-04 -1.5961452E+03  5.9633877E+01 -9.6917623E-01  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  6.7680000E+02  8.5969683E-04 -1.1919023E+03  5.2430953E+01 -1.0316362E+00  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  6.8400000E+02  9.1091103E-04 -8.4113947E+02  4.4781927E+01 -1.0930932E+00  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  6.9120000E+02  9.6153542E-04 -5.4704258E+02  3.6692958E+01 -1.1538425E+00  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  6.9840000E+02  1.0117762E-03 -3.1276088E+02  2.8168252E+01 -1.2141315E+00  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  7.0560000E+02  1.0617977E-03 -1.4141975E+02  1.9210413E+01 -1.2741572E+00  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  7.1280000E+02  1.1117200E-03 -3.6130936E+01  9.8208160E+00 -1.3340640E+00  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  7.2000000E+02  1.1616170E-03  0.0000000E+00  0.0000000E+00 -1.3939404E+00  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  2.6583796E-01  6.3332141E-07  2.0000000E+04 -3.1900555E+02  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  7.2000000E+00  2.5057445E-01  1.3573138E+05  1.7769098E+04 -3.0068934E+02  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.4400000E+01  2.3540611E-01  2.5587502E+05  1.5669662E+04 -2.8248733E+02  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  2.1600000E+01  2.2041719E-01  3.6137451E+05  1.3700506E+04 -2.6450063E+02  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.8800000E+01  2.0568167E-01  4.5316230E+05  1.1859759E+04 -2.4681800E+02  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.6000000E+01  1.9126391E-01  5.3215504E+05  1.0144954E+04 -2.2951669E+02  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  4.3200000E+01  1.7721930E-01  5.9924964E+05  8.5531064E+03 -2.1266316E+02  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  5.0400000E+01  1.6359489E-01  6.5531977E+05  7.0807891E+03 -1.9631386E+02  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  5.7600000E+01  1.5042999E-01  7.0121300E+05  5.7242016E+03 -1.8051599E+02  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  6.4800000E+01  1.3775679E-01  7.3774828E+05  4.4792348E+03 -1.6530815E+02  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  7.2000000E+01  1.2560090E-01  7.6571398E+05  3.3415296E+03 -1.5072108E+02  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  7.9200000E+01  1.1398194E-01  7.8586630E+05  2.3065317E+03 -1.3677832E+02  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  8.6400000E+01  1.0291403E-01  7.9892804E+05  1.3695411E+03 -1.2349683E+02  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  9.3600000E+01  9.2406331E-02  8.0558769E+05  5.2575720E+02 -1.1088760E+02  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  1.0080000E+02  8.2463519E-02  8.0649894E+05 -2.2968055E+02 -9.8956223E+01  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  1.0800000E+02  7.3086230E-02  8.0228029E+05 -9.0165547E+02 -8.7703475E+01  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  1.1520000E+02  6.4271504E-02  7.9351510E+05 -1.4950409E+03 -7.7125805E+01  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.2240000E+02  5.6013197E-02  7.8075171E+05 -2.0146708E+03 -6.7215836E+01  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.2960000E+02  4.8302358E-02  7.6450384E+05 -2.4653140E+03 -5.7962830E+01  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.3680000E+02  4.1127594E-02  7.4525118E+05 -2.8516514E+03 -4.9353113E+01  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.4400000E+02  3.4475406E-02  7.2344006E+05 -3.1782563E+03 -4.1370487E+01  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.5120000E+02  2.8330498E-02  6.9948429E+05 -3.4495778E+03 -3.3996598E+01  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.5840000E+02  2.2676074E-02  6.7376614E+05 -3.6699262E+03 -2.7211289E+01  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.6560000E+02  1.7494099E-02  6.4663735E+05 -3.8434614E+03 -2.0992918E+01  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.7280000E+02  1.2765550E-02  6.1842030E+05 -3.9741831E+03 -1.5318660E+01  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.8000000E+02  8.4706415E-03  5.8940912E+05 -4.0659234E+03 -1.0164770E+01  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.8720000E+02  4.5890308E-03  5.5987100E+05 -4.1223412E+03 -5.5068370E+00  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.9440000E+02  1.1000054E-03  5.3004741E+05 -4.1469178E+03 -1.3200065E+00  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  2.0160000E+02 -2.0173472E-03  5.0015538E+05 -4.1429549E+03  2.4208166E+00  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  2.0880000E+02 -4.7839875E-03  4.7038885E+05 -4.1135731E+03  5.7407850E+00  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  2.1600000E+02 -7.2207880E-03  4.4091993E+05 -4.0617125E+03  8.6649456E+00  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  2.2320000E+02 -9.3484125E-03  4.1190019E+05 -3.9901336E+03  1.1218095E+01  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  2.3040000E+02 -1.1187210E-02  3.8346201E+05 -3.9014197E+03  1.3424652E+01  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  2.3760000E+02 -1.2757121E-02  3.5571975E+05 -3.7979802E+03  1.5308545E+01  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.4480000E+02 -1.4077599E-02  3.2877109E+05 -3.6820542E+03  1.6893119E+01  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.5200000E+02 -1.5167541E-02  3.0269817E+05 -3.5557152E+03  1.8201049E+01  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.5920000E+02 -1.6045229E-02  2.7756879E+05 -3.4208760E+03  1.9254274E+01  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.6640000E+02 -1.6728283E-02  2.5343756E+05 -3.2792944E+03  2.0073940E+01  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.7360000E+02 -1.7233626E-02  2.3034695E+05 -3.1325790E+03  2.0680351E+01  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.8080000E+02 -1.7577447E-02  2.0832842E+05 -2.9821952E+03  2.1092937E+01  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.8800000E+02 -1.7775188E-02  1.8740334E+05 -2.8294718E+03  2.1330225E+01  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.9520000E+02 -1.7841519E-02  1.6758403E+05 -2.6756076E+03  2.1409823E+01  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  3.0240000E+02 -1.7790340E-02  1.4887459E+05 -2.5216780E+03  2.1348408E+01  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  3.0960000E+02 -1.7634769E-02  1.3127186E+05 -2.3686415E+03  2.1161723E+01  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  3.1680000E+02 -1.7387150E-02  1.1476616E+05 -2.2173468E+03  2.0864580E+01  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  3.2400000E+02 -1.7059055E-02  9.9342068E+04 -2.0685392E+03  2.0470866E+01  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  3.3120000E+02 -1.6661301E-02  8.4979191E+04 -1.9228673E+03  1.9993562E+01  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  3.3840000E+02 -1.6203959E-02  7.1652780E+04 -1.7808893E+03  1.9444751E+01  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  3.4560000E+02 -1.5696374E-02  5.9334384E+04 -1.6430799E+03  1.8835649E+01  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  3.5280000E+02 -1.5147183E-02  4.7992429E+04 -1.5098357E+03  1.8176620E+01  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.6000000E+02 -1.4564340E-02  3.7592750E+04 -1.3814819E+03  1.7477208E+01  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.6720000E+02 -1.3955136E-02  2.8099089E+04 -1.2582778E+03  1.6746163E+01  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.7440000E+02 -1.3326229E-02  1.9473549E+04 -1.1404223E+03  1.5991475E+01  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.8160000E+02 -1.2683667E-02  1.1677008E+04 -1.0280596E+03  1.5220400E+01  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.8880000E+02 -1.2032917E-02  4.6694916E+03 -9.2128392E+02  1.4439500E+01  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.9600000E+02 -1.1378893E-02 -1.5894808E+03 -8.2014491E+02  1.3654671E+01  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  4.0320000E+02 -1.0725983E-02 -7.1405951E+03 -7.2465184E+02  1.2871179E+01  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  4.1040000E+02 -1.0078080E-02 -1.2024467E+04 -6.3477829E+02  1.2093696E+01  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  4.1760000E+02 -9.4386090E-03 -1.6281402E+04 -5.5046619E+02  1.1326331E+01  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  4.2480000E+02 -8.8105546E-03 -1.9951181E+04 -4.7162981E+02  1.0572665E+01  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  4.3200000E+02 -8.1964900E-03 -2.3072872E+04 -3.9815938E+02  9.8357880E+00  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  4.3920000E+02 -7.5986043E-03 -2.5684676E+04 -3.2992457E+02  9.1183252E+00  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  4.4640000E+02 -7.0187289E-03 -2.7823785E+04 -2.6677769E+02  8.4224746E+00  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  4.5360000E+02 -6.4583636E-03 -2.9526274E+04 -2.0855665E+02  7.7500364E+00  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  4.6080000E+02 -5.9187024E-03 -3.0827001E+04 -1.5508772E+02  7.1024429E+00  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  4.6800000E+02 -5.4006574E-03 -3.1759538E+04 -1.0618809E+02  6.4807888E+00  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  4.7520000E+02 -4.9048823E-03 -3.2356110E+04 -6.1668158E+01  5.8858587E+00  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.8240000E+02 -4.4317955E-03 -3.2647559E+04 -2.1333710E+01  5.3181546E+00  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.8960000E+02 -3.9816014E-03 -3.2663315E+04  1.5012165E+01  4.7779217E+00  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.9680000E+02 -3.5543110E-03 -3.2431384E+04  4.7567306E+01  4.2651732E+00  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  5.0400000E+02 -3.1497618E-03 -3.1978346E+04  7.6528901E+01  3.7797141E+00  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  5.1120000E+02 -2.7676360E-03 -3.1329368E+04  1.0209206E+02  3.3211632E+00  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  5.1840000E+02 -2.4074785E-03 -3.0508220E+04  1.2444855E+02  2.8889742E+00  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  5.2560000E+02 -2.0687136E-03 -2.9537308E+04  1.4378570E+02  2.4824563E+00  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  5.3280000E+02 -1.7506605E-03 -2.8437706E+04  1.6028540E+02  2.1007926E+00  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  5.4000000E+02 -1.4525481E-03 -2.7229199E+04  1.7412326E+02  1.7430577E+00  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  5.4720000E+02 -1.1735289E-03 -2.5930331E+04  1.8546791E+02  1.4082347E+00  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  5.5440000E+02 -9.1269232E-04 -2.4558461E+04  1.9448039E+02  1.0952308E+00  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  5.6160000E+02 -6.6907628E-04 -2.3129814E+04  2.0131363E+02  8.0289153E-01  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  5.6880000E+02 -4.4167901E-04 -2.1659545E+04  2.0611209E+02  5.3001481E-01  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  5.7600000E+02 -2.2946956E-04 -2.0161799E+04  2.0901145E+02  2.7536347E-01  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  5.8320000E+02 -3.1397693E-05 -1.8649780E+04  2.1013840E+02  3.7677232E-02  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  5.9040000E+02  1.5359682E-04 -1.7135806E+04  2.0961050E+02 -1.8431618E-01  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  5.9760000E+02  3.2657559E-04 -1.5631388E+04  2.0753616E+02 -3.9189071E-01  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  6.0480000E+02  4.8859353E-04 -1.4147286E+04  2.0401462E+02 -5.8631223E-01  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  6.1200000E+02  6.4069129E-04 -1.2693578E+04  1.9913611E+02 -7.6882955E-01  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  6.1920000E+02  7.8388823E-04 -1.1279726E+04  1.9298193E+02 -9.4066588E-01  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  6.2640000E+02  9.1917576E-04 -9.9146380E+03  1.8562469E+02 -1.1030109E+00  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  6.3360000E+02  1.0475111E-03 -8.6067302E+03  1.7712861E+02 -1.2570133E+00  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  6.4080000E+02  1.1698113E-03 -7.3639860E+03  1.6754977E+02 -1.4037735E+00  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  6.4800000E+02  1.2869478E-03 -6.1940135E+03  1.5693658E+02 -1.5443374E+00  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  6.5520000E+02  1.3997411E-03 -5.1040993E+03  1.4533008E+02 -1.6796893E+00  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  6.6240000E+02  1.5089553E-03 -4.1012603E+03  1.3276451E+02 -1.8107464E+00  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  6.6960000E+02  1.6152937E-03 -3.1922904E+03  1.1926775E+02 -1.9383525E+00  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  6.7680000E+02  1.7193937E-03 -2.3838046E+03  1.0486191E+02 -2.0632724E+00  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  6.8400000E+02  1.8218221E-03 -1.6822789E+03  8.9563854E+01 -2.1861865E+00  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  6.9120000E+02  1.9230708E-03 -1.0940852E+03  7.3385916E+01 -2.3076850E+00  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  6.9840000E+02  2.0235524E-03 -6.2552175E+02  5.6336504E+01 -2.4282629E+00  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  7.0560000E+02  2.1235954E-03 -2.8283950E+02  3.8420825E+01 -2.5483145E+00  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  7.1280000E+02  2.2234401E-03 -7.2261871E+01  1.9641632E+01 -2.6681281E+00  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  7.2000000E+02  2.3232340E-03  0.0000000E+00  0.0000000E+00 -2.7878808E+00  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  1.0000000E+04  1.3291898E-01  4.0324947E+05  1.0000000E+04 -1.0599664E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  2.0000000E+04  2.6583796E-01  8.0649894E+05  2.0000000E+04 -2.1199327E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
